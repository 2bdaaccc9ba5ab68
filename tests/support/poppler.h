#pragma once
// The poppler tools that read back the PDF files the programs write:
// pdftotext for their text, pdftoppm for a page image to look at.

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <iostream>

#include <optional>

namespace test_poppler {

// Whether pdftotext and pdftoppm are installed.
inline bool installed()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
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
