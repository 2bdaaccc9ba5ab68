#pragma once
// A line of the text files the programs write line by line (fight orders,
// result files), where a field comes from a file the program did not write:
// a draw record's name may hold a line break or a tab typed into another
// program, which would start a line of its own and shift every line after it.

#include <QString>

namespace common {

// `text` with every control character (line breaks, tabs, NUL) made a
// blank, so that each field keeps its width and the file its lines.
QString lineText(const QString& text);

}  // namespace common
