/*
 * Builds a mailto link and hands it to the link opener. Only the subject and body pass through
 * Escape, so the caller must supply an address that is already fit for a link.
 */
#include "framework/scene_utils/mailto_helper.hpp"

#include "engine/device/links.hpp"

namespace framework::MailtoHelper {

namespace {

/// Form encoding (blanks become "+"), then every "+" becomes "%20".
std::string Escape(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // The unsigned type keeps bytes above 127 from becoming negative indexes into `hex`. The two
    // UTF-8 bytes C3 A9 become "%C3%A9", and "&" becomes "%26", so it cannot end the field.
    for (unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '*';
        if (plain) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += "%20";
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

} // namespace

std::string MailtoLink(std::string_view email, std::string_view subject, std::string_view body) {
    return "mailto:" + std::string(email) + "?subject=" + Escape(subject) + "&body=" + Escape(body);
}

bool SendMail(engine::ILinkOpener& links, std::string_view email, std::string_view subject,
              std::string_view body) {
    return links.OpenUrl(MailtoLink(email, subject, body));
}

} // namespace framework::MailtoHelper
