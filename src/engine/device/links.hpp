// Opening links and composing mail, never through a shell. Only http, https and mailto links are
// opened; anything else (file:, javascript:, a bare path, text with blanks or control characters) is
// refused with a warning.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// True for an http or https link with a host, or a mailto link; no blanks or control characters.
bool IsAllowedUrl(std::string_view url);

class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;
    /// Opens the link in the system's browser or mail program; false when refused or failed.
    virtual bool OpenUrl(std::string_view url) = 0;
};

/// The system's opener, through SDL.
class SdlLinkOpener final : public ILinkOpener {
public:
    bool OpenUrl(std::string_view url) override;
};

/// Records the links it would open (refusing the same ones as the real opener), for tests.
class RecordingLinkOpener final : public ILinkOpener {
public:
    bool OpenUrl(std::string_view url) override;
    const std::vector<std::string>& Opened() const { return _opened; }
    /// What `OpenUrl` answers for an allowed link (true at first).
    void SetResult(bool result) { _result = result; }

private:
    std::vector<std::string> _opened;
    bool _result = true;
};

struct MailMessage {
    std::string to;
    std::string subject;
    std::string body;
    /// One optional attachment: a plain file name and its bytes.
    std::string attachmentName;
    std::vector<std::uint8_t> attachment;
};

class IMailComposer {
public:
    virtual ~IMailComposer() = default;
    /// Hands the message to the mail program; false when there is none (or it failed).
    virtual bool Compose(const MailMessage& message) = 0;
};

/// "mailto:" with the address, subject and body percent-encoded.
std::string BuildMailtoUrl(std::string_view to, std::string_view subject, std::string_view body);

/// The desktop composer: a mail link cannot carry a file, so the attachment is written into
/// `attachmentFolder` and its path is added to the end of the body. An attachment name is reduced
/// to its last path part; a write that fails is logged and the mail goes without it.
class MailtoComposer final : public IMailComposer {
public:
    MailtoComposer(std::string attachmentFolder, ILinkOpener& links);
    bool Compose(const MailMessage& message) override;

private:
    std::string _folder;
    ILinkOpener& _links;
};

} // namespace engine
