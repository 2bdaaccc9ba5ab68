/*
 * Tests `MimeMessage::toBytes`, which builds a mail with one attachment from a recipient, subject,
 * file name and bytes. Each test reads the output back with the test MIME parser. It checks a
 * byte-exact round trip of every byte value, the line-length limit, the absence of a To header
 * with no recipient, an empty attachment and a non-ASCII subject as an encoded word. Headers that
 * could break a line, carry non-ASCII addresses, look like options or lack a file name are refused
 * as Invalid.
 */
#include "platform/mime_message.h"

#include "tests/support/mime_reading.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using platform::MimeMessage;

// Builds the message with the attachment named `fileName`.
MimeMessage message(const QString& recipient, const QString& subject, const QString& fileName, const QByteArray& content)
{
    MimeMessage m;
    m.recipient = recipient;
    m.subject = subject;
    m.attachment = {fileName, content};
    return m;
}

TEST(MimeMessage, ReadsBackAsOneAttachmentWithItsNameAndBytes)
{
    // Every byte value, and more than one base64 line.
    QByteArray content;
    // 600 bytes hold each of the 256 values at least twice, and their base64 form of 800
    // characters needs several lines.
    for (int i = 0; i < 600; ++i)
        content.append(char(i % 256));
    auto bytes = message(QStringLiteral("ligue@example.org"), QStringLiteral("MS0175A0.DBF"),
                         QStringLiteral("MS0175A0.DBF"), content)
                     .toBytes();
    ASSERT_TRUE(bytes.ok()) << bytes.error().message.toStdString();

    const test_mime::Message read = test_mime::parse(bytes.value());
    ASSERT_TRUE(read.ok) << read.why.toStdString();
    EXPECT_EQ(read.headers.value("to"), "ligue@example.org");
    EXPECT_EQ(read.headers.value("subject"), "MS0175A0.DBF");
    EXPECT_EQ(read.headers.value("mime-version"), "1.0");
    const test_mime::Part* attached = test_mime::attachment(read);
    ASSERT_NE(attached, nullptr);
    EXPECT_EQ(attached->headers.value("content-disposition"), "attachment; filename=\"MS0175A0.DBF\"");
    EXPECT_EQ(attached->body, content);
    // Splitting on LF leaves each line's CR in place, hence the +1 on the limit.
    for (const QByteArray& line : bytes.value().split('\n'))
        EXPECT_LE(line.size(), MimeMessage::kBase64LineLength + 1);  // the CR
}

TEST(MimeMessage, WithoutRecipientThereIsNoToHeaderAndAnEmptyFileStillAttaches)
{
    auto bytes = message({}, {}, QStringLiteral("VIDE.DBF"), {}).toBytes();
    ASSERT_TRUE(bytes.ok());
    const test_mime::Message read = test_mime::parse(bytes.value());
    ASSERT_TRUE(read.ok) << read.why.toStdString();
    // An empty recipient means no To header at all, not an empty one.
    EXPECT_FALSE(read.headers.contains("to"));
    ASSERT_NE(test_mime::attachment(read), nullptr);
    EXPECT_TRUE(test_mime::attachment(read)->body.isEmpty());
}

TEST(MimeMessage, ANonAsciiSubjectIsAnEncodedWord)
{
    auto bytes = message({}, QStringLiteral("Sélection"), QStringLiteral("A.DBF"), "x").toBytes();
    ASSERT_TRUE(bytes.ok());
    const test_mime::Message read = test_mime::parse(bytes.value());
    ASSERT_TRUE(read.ok);
    // The whole subject becomes a single UTF-8 base64 encoded word.
    EXPECT_EQ(read.headers.value("subject"), "=?UTF-8?B?" + QStringLiteral("Sélection").toUtf8().toBase64() + "?=");
}

// One refused header set; `name` also names the test.
struct Refused {
    const char* name;
    const char* recipient;
    const char* subject;
    const char* fileName;
};

// Named by its case in the test's name and in a failure.
void PrintTo(const Refused& c, std::ostream* os)
{
    *os << c.name;
}

class MimeMessageRefusal : public ::testing::TestWithParam<Refused> {};

TEST_P(MimeMessageRefusal, IsInvalidAndNamesTheHeader)
{
    const Refused& r = GetParam();
    auto bytes = message(QString::fromUtf8(r.recipient), QString::fromUtf8(r.subject), QString::fromUtf8(r.fileName), "x")
                     .toBytes();
    ASSERT_FALSE(bytes.ok());
    EXPECT_EQ(bytes.error().kind, platform::ErrorKind::Invalid);
    // The message must begin "Mail header" so the user can tell which part of the mail was
    // refused.
    EXPECT_TRUE(bytes.error().message.startsWith(QStringLiteral("Mail header"))) << bytes.error().message.toStdString();
}

// A CR LF or a bare LF could smuggle in a Bcc header. A non-ASCII address is refused rather than
// encoded, "--help" is refused as option-like, and an empty file name leaves nothing to attach.
INSTANTIATE_TEST_SUITE_P(
    Values, MimeMessageRefusal,
    ::testing::Values(Refused{"LineBreakInRecipient", "a@b.org\r\nBcc: x@y.org", "", "A.DBF"},
                      Refused{"AccentInRecipient", "andré@b.org", "", "A.DBF"},
                      Refused{"RecipientLikeAnOption", "--help", "", "A.DBF"},
                      Refused{"LineBreakInSubject", "", "a\nBcc: x@y.org", "A.DBF"},
                      Refused{"NoFileName", "", "", ""},
                      Refused{"LineBreakInFileName", "", "", "A\r\n.DBF"}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

}  // namespace
