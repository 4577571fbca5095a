/*
 * Checks which links may leave the game and how a mail message becomes a mailto link. A recording
 * opener stands in for the system, so the tests can read the links that would have been opened and
 * choose the result.
 */
#include "engine/device/links.hpp"
#include "engine/device/temp_folder.hpp"
#include "runtime/log.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace engine {
namespace {

TEST(Links, OnlyWebAndMailLinksAreOpened) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme is matched without regard to case and must be web or mail. A web link also needs
    // a host, so three slashes in a row fail, and spaces or control characters are refused
    // anywhere.
    const Case cases[] = {
        {"https://example.org/terms?a=1", true},
        {"HTTP://example.org", true},
        {"mailto:help@example.org?subject=Hi", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"https://example.org/\x7f", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsAllowedUrl(c.url), c.allowed) << c.url;

    RecordingLinkOpener links;
    runtime::LogCapture log;
    EXPECT_FALSE(links.OpenUrl("file:///etc/passwd"));
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Warning, "file:///etc/passwd"));
    EXPECT_TRUE(links.OpenUrl("https://example.org"));
    EXPECT_EQ(links.Opened(), std::vector<std::string>{"https://example.org"});
    // The system opener refuses before it reaches the system.
    EXPECT_FALSE(SdlLinkOpener().OpenUrl("file:///etc/passwd"));
}

TEST(Links, MailGoesAsAMailLinkWithTheAttachmentBesideTheData) {
    testing::TempFolder folder;
    RecordingLinkOpener links;
    MailtoComposer mail(folder.Path(), links);
    MailMessage message{"help@example.org",
                        "Petal & Co",
                        "Version: 1.0\nUser id: 42",
                        "../../Profile-007.maildata",
                        {0xAF, 0xBF}};
    ASSERT_TRUE(mail.Compose(message));

    // The attachment is saved in the composer's folder under its bare file name, so the leading
    // ../../ cannot place it elsewhere.
    std::string saved = folder.Path("Profile-007.maildata"); // the name lost its folders
    std::ifstream in(saved, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "\xAF\xBF");

    ASSERT_EQ(links.Opened().size(), 1u);
    // Reserved characters are percent-encoded: colon as %3A, space as %20, line break as %0A. An
    // unescaped & in the subject would start a new field.
    std::string expectedBody = "Version%3A%201.0%0AUser%20id%3A%2042%0A%0AAttachment%3A%20";
    const std::string& url = links.Opened()[0];
    EXPECT_EQ(url.rfind("mailto:help@example.org?subject=Petal%20%26%20Co&body=" + expectedBody, 0), 0u)
        << url;
    EXPECT_NE(url.find("Profile-007.maildata"), std::string::npos);

    links.SetResult(false); // no mail program
    // Compose passes on the opener's failure.
    EXPECT_FALSE(mail.Compose({"help@example.org", "s", "b", {}, {}}));
}

} // namespace
} // namespace engine
