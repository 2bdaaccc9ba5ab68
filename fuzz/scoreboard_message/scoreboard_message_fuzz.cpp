// A scoreboard state datagram from any bytes: read back into its fields and
// written again it gives the same bytes; bytes that do not follow the layout
// are refused, never half read.

#include "fuzz/fuzz_support.h"
#include "tableau/scoreboard/scoreboard_messages.h"

namespace msg = tableau::scoreboard_messages;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto read = msg::readMessageEtat(bytes);
    if (!read) {
        // Sixty bytes are a state whatever they hold.
        FUZZ_CHECK(bytes.size() != msg::kStateFixedWidth);
        return 0;
    }
    FUZZ_CHECK(bytes.size() >= msg::kStateFixedWidth);
    FUZZ_CHECK(read->nom1.size() == msg::kNameWidth && read->scoreCouleur.size() == msg::kScoreWidth);
    const QByteArray written = msg::writeMessageEtat(*read);
    FUZZ_CHECK_MSG(written == bytes, QString::fromLatin1(written.toHex()));
    return 0;
}
