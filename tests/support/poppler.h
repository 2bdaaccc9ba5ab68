#pragma once
// The poppler tools that read back the PDF files the programs write:
// pdftotext for their text, pdftoppm for a page image to look at, pdfinfo
// for the size of its pages.

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

#include <optional>

namespace test_poppler {

namespace detail {

inline void failWithout(const QStringList& missing)
{
    FAIL() << "poppler-utils, which the tests need to read back what is printed, lacks "
           << missing.join(QStringLiteral(", ")).toStdString() << ": scripts/install-deps.sh installs it";
}

}  // namespace detail

// Whether poppler's tools are installed: pdftotext, pdftoppm and pdfinfo.
// poppler-utils is a dependency of the tests, so without them the calling
// test fails with a fatal failure naming what is missing (a test whose
// SetUp asks stops there), rather than passing without reading its PDF.
inline bool installed()
{
    QStringList missing;
    for (const char* tool : {"pdftotext", "pdftoppm", "pdfinfo"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            missing << QLatin1String(tool);
    }
    if (missing.isEmpty())
        return true;
    detail::failWithout(missing);
    return false;
}

// Runs a poppler tool; its standard output, or nothing when it fails.
inline std::optional<QByteArray> run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

// Keeps the folder of a test's PDFs (and the page images made from them) for
// a look when JUDO_KEEP_SHEETS is set, and says where it is.
inline void keepSheetsWhenAsked(QTemporaryDir& dir)
{
    if (qEnvironmentVariableIsSet("JUDO_KEEP_SHEETS")) {
        dir.setAutoRemove(false);
        std::cout << "sheets kept in " << dir.path().toStdString() << std::endl;
    }
}

}  // namespace test_poppler
