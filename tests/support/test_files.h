#pragma once
// Small file helpers shared by the test areas.

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <gtest/gtest.h>

namespace test_files {

inline QByteArray read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The first `length` bytes of the file: a huge sparse file is not read whole.
inline QByteArray readHead(const QString& path, qint64 length)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(length);
}

// Writes the file whole under a temporary name beside it, then renames it
// into place: another process waiting for the file (a child test process,
// a program under test) sees no file, or the whole file, never a part. A
// file already at `path` is replaced, not written over: a reader that has
// it open goes on reading the old bytes.
inline void write(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Written over in place, a link would be replaced by a file.
    file.setDirectWriteFallback(false);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString() << ": " << file.errorString().toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
    ASSERT_TRUE(file.commit()) << path.toStdString() << ": " << file.errorString().toStdString();
}

// Writes over the file at `path` in place (created when missing), as a
// program on another PC writes a file it holds open: a reader that has the
// file open sees the new bytes. Only for a test of such a reader; a file
// written for another process to read goes through write().
inline void writeInPlace(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Makes the file at `path` `size` bytes long, its bytes kept and the new
// ones a hole: a huge file that costs no disk.
inline void growSparse(const QString& path, qint64 size)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
    ASSERT_TRUE(file.resize(size)) << path.toStdString();
}

// Equal bytes, or a failure naming the first offset that differs.
inline ::testing::AssertionResult sameBytes(const QByteArray& expected, const QByteArray& actual)
{
    const qsizetype common = std::min(expected.size(), actual.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (expected[i] != actual[i])
            return ::testing::AssertionFailure()
                   << "first difference at offset " << i << ": expected 0x" << std::hex
                   << (int(expected[i]) & 0xFF) << ", got 0x" << (int(actual[i]) & 0xFF);
    }
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure() << "sizes differ: expected " << expected.size()
                                             << ", got " << actual.size();
    return ::testing::AssertionSuccess();
}

}  // namespace test_files
