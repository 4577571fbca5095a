// Opens a mail to one address with a subject and body in the system's mail program. The link goes to
// the platform's link opener, never through a shell.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class ILinkOpener;
}

namespace framework::MailtoHelper {

/// "mailto:" + email + "?subject=" + subject + "&body=" + body, the subject and body percent-encoded
/// as UTF-8 with blanks as "%20"; the address is taken as it is.
std::string MailtoLink(std::string_view email, std::string_view subject, std::string_view body);

/// Opens `MailtoLink(...)` through `links`; false when it refused or failed.
bool SendMail(engine::ILinkOpener& links, std::string_view email, std::string_view subject,
              std::string_view body);

} // namespace framework::MailtoHelper
