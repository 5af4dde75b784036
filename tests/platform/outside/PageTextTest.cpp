/*
 * Checks the plain text made from small pieces of HTML, including broken ones.
 */
#include <gtest/gtest.h>

#include "platform/outside/PageText.h"

namespace zarvo {
namespace {

TEST(PageTextTest, APageReadsAsItsParagraphs) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<head><title>T</title></head><h1> Hi </h1><p>one\n  two</p><p>three<br>four</p>",
       "[Hi</color>\n\none two\n\nthree\nfour"},
      {"<ul><li>a</li> <li>b &amp; <b>c</b></li></ul>", "• a\n• b & c"},
      {"a<SCRIPT>if (1 < 2) x()</SCRIPT><!-- <p> -->b", "ab"},
      {"cut <p", "cut"},
      {"<script>never closed", ""},
      {"<h2></h2>&unknown;", "&unknown;"},
  };
  // The "[" goes before a heading's text and "</color>" after it, so "<h1> Hi </h1>" reads
  // "[Hi</color>", while an empty heading leaves neither.
  for (const auto& [html, text] : cases) EXPECT_EQ(PageText(html, "["), text) << html;
}

}  // namespace
}  // namespace zarvo
