// Reading the tutorial document: a JSON object {"_chapters": [...]}, each chapter {"_name", "_nodes",
// "_links"}; nodes are {"t": type key, "v": fields} envelopes of registered node classes. The links are
// wired before the document is returned.
#pragma once

#include <memory>
#include <string_view>

namespace game {

class TutorialConfig;

/// `FormatException` naming `name` for text that is not such a document, or that names an unknown node
/// type; the graph's `InvalidOperationException` for a link to an unknown node or port.
std::shared_ptr<TutorialConfig> ReadTutorialDocument(std::string_view text, std::string_view name);

} // namespace game
