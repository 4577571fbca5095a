// PNG encoding and decoding of `Image` (8-bit RGBA, straight alpha).
#pragma once

#include "lib/image.hpp"

#include <string>
#include <string_view>

namespace tools {

/// The PNG bytes of the picture. Deterministic: the same picture gives the same bytes.
std::string EncodePng(const Image& image);
/// Any PNG, converted to 8-bit RGBA; `FormatException` for bytes that are not one.
Image DecodePng(std::string_view bytes);

} // namespace tools
