# A cache for slow bakes, addressed by content, which several checkouts may share.

set(ZARVO_BAKE_CACHE ${PROJECT_BINARY_DIR}/bake-cache CACHE PATH
    "Where slow bakes keep their results; safe to share between checkouts and to empty")

# zarvo_cached_bake(OUTPUTS files... INPUTS files... TOOL_SOURCES folders... COMMENT text
#                   COMMAND target arguments...)
#
# A build rule that runs a bake program, unless the cache holds what the same arguments gave for the same
# INPUTS and the same files under TOOL_SOURCES. Whatever else the program reads does not count. All paths
# are absolute.
function(zarvo_cached_bake)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "COMMENT" "OUTPUTS;INPUTS;TOOL_SOURCES;COMMAND")
  list(POP_FRONT arg_COMMAND tool)
  add_custom_command(
    OUTPUT ${arg_OUTPUTS}
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/cached-bake ${ZARVO_BAKE_CACHE} ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}
            ${arg_INPUTS} ${arg_TOOL_SOURCES} -- ${arg_OUTPUTS} -- $<TARGET_FILE:${tool}> ${arg_COMMAND}
    DEPENDS ${tool} ${arg_INPUTS}
    COMMENT ${arg_COMMENT}
    VERBATIM)
endfunction()
