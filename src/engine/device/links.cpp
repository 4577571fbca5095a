/*
 * Opens web and mail links through SDL and turns a mail message into a mailto link. `Compose`
 * saves an attachment, adds its path to the body, has `BuildMailtoUrl` encode the parts and gives
 * the result to an `ILinkOpener`. Both openers here check the link with `Refused` before they act
 * on it.
 */
#include "engine/device/links.hpp"

#include "engine/device/atomic_file.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"

#include <SDL.h>

namespace engine {

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only `text` is folded to lower case, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (Lower(text[i]) != prefix[i])
            return false;
    return true;
}

bool Refused(std::string_view url) {
    if (IsAllowedUrl(url))
        return false;
    runtime::Log::Warning("[Links] Refused to open '" + std::string(url) + "'");
    return true;
}

void PercentEncode(std::string& out, std::string_view text, bool keepAt) {
    static constexpr char hex[] = "0123456789ABCDEF";
    for (char ch : text) {
        // Unsigned, so that a byte above 0x7F indexes `hex` correctly: 0xC3 gives 12 and 3,
        // written "%C3". Encoding goes byte by byte, so a UTF-8 letter outside ASCII becomes
        // several such groups.
        auto c = static_cast<unsigned char>(ch);
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~' || (keepAt && c == '@');
        if (plain) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
}

std::string LastPathPart(const std::string& name) {
    auto slash = name.find_last_of("/\\");
    std::string part = slash == std::string::npos ? name : name.substr(slash + 1);
    // "logs/", "." and ".." all come out empty, and the caller then uses a name of its own.
    return part == "." || part == ".." ? std::string() : part;
}

} // namespace

bool IsAllowedUrl(std::string_view url) {
    for (char ch : url) {
        // As a signed char, the bytes of non-ASCII UTF-8 text would be negative and be taken for
        // control characters.
        auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f)
            return false;
    }
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")})
        if (StartsWithNoCase(url, scheme)) {
            std::string_view rest = url.substr(scheme.size());
            return !rest.empty() && rest.front() != '/';
        }
    return StartsWithNoCase(url, "mailto:");
}

bool SdlLinkOpener::OpenUrl(std::string_view url) {
    if (Refused(url))
        return false;
    std::string text(url);
    if (SDL_OpenURL(text.c_str()) != 0) {
        runtime::Log::Error("[Links] Cannot open '" + text + "': " + SDL_GetError());
        return false;
    }
    return true;
}

bool RecordingLinkOpener::OpenUrl(std::string_view url) {
    if (Refused(url))
        return false;
    _opened.emplace_back(url);
    return _result;
}

std::string BuildMailtoUrl(std::string_view to, std::string_view subject, std::string_view body) {
    std::string url = "mailto:";
    // The address keeps its '@'; in the subject and body '&', '=' and '?' are encoded, so they
    // cannot start another field.
    PercentEncode(url, to, true);
    url += "?subject=";
    PercentEncode(url, subject, false);
    url += "&body=";
    PercentEncode(url, body, false);
    return url;
}

MailtoComposer::MailtoComposer(std::string attachmentFolder, ILinkOpener& links)
    : _folder(std::move(attachmentFolder))
    , _links(links) {}

bool MailtoComposer::Compose(const MailMessage& message) {
    std::string body = message.body;
    if (!message.attachmentName.empty() || !message.attachment.empty()) {
        std::string name = LastPathPart(message.attachmentName);
        if (name.empty())
            name = "attachment";
        std::string path = _folder + "/" + name;
        try {
            WriteFileAtomically(path, message.attachment);
            // Reached only after the write succeeded, so a failed write adds no path to the body.
            body += "\n\nAttachment: " + path;
        } catch (const runtime::Exception& e) {
            runtime::Log::Error("[Mail] Cannot write the attachment: " + e.Message());
        }
    }
    return _links.OpenUrl(BuildMailtoUrl(message.to, message.subject, body));
}

} // namespace engine
