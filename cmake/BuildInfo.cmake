# Tells `source`, alone, where and when the build was configured and from which revision.
function(zarvo_build_info source)
  cmake_host_system_information(RESULT machine QUERY HOSTNAME)
  string(TIMESTAMP time UTC)
  # Both stay empty outside a checkout.
  execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} rev-parse --short HEAD OUTPUT_VARIABLE revision
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} rev-list --count HEAD OUTPUT_VARIABLE number
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  set_property(SOURCE ${source} PROPERTY COMPILE_DEFINITIONS
               ZARVO_VERSION="${PROJECT_VERSION}" ZARVO_BUILD_NUMBER="${number}" ZARVO_BUILD_MACHINE="${machine}"
               ZARVO_BUILD_TIME="${time}" ZARVO_BUILD_TYPE="${CMAKE_BUILD_TYPE}" ZARVO_REVISION="${revision}")
endfunction()
