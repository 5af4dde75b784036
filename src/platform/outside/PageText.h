#pragma once

#include <string>
#include <string_view>

namespace zarvo {

// What a reader sees of a simple HTML page: its paragraphs, with the headings between `headingTag`
// and "</color>". Scripts, styles and the head are left out.
std::string PageText(std::string_view html, std::string_view headingTag);

}  // namespace zarvo
