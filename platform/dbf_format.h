#pragma once
// Layout of a dBASE III table (.dbf), shared by the reader and the writer.
//
//   header      32 bytes
//   descriptors 32 bytes per field
//   terminator  one 0x0D byte
//   records     record count x record length, each one deletion flag then the
//               fields side by side, every value as text of its field's width
//   end mark    one 0x1A byte
//
// Every multi-byte number is little-endian. The reserved bytes of the header
// and of the descriptors are written as zeros: dBASE III keeps no transaction,
// encryption, index or language-driver information there, and zeros tell any
// later dBASE or Jet driver that none of those apply. The reader ignores them.

#include <cstdint>

namespace platform::dbf {

// Version byte: dBASE III without memo file.
inline constexpr std::uint8_t kVersion = 0x03;

// Header.
inline constexpr int kHeaderSize = 32;
inline constexpr int kVersionOffset = 0;
inline constexpr int kUpdateYearOffset = 1;   // year - 1900
inline constexpr int kUpdateMonthOffset = 2;  // 1 to 12
inline constexpr int kUpdateDayOffset = 3;    // 1 to 31
inline constexpr int kDateSize = 3;
inline constexpr int kYearBase = 1900;
inline constexpr int kRecordCountOffset = 4;   // LE32
inline constexpr int kHeaderLengthOffset = 8;  // LE16, descriptors and terminator included
inline constexpr int kRecordLengthOffset = 10; // LE16, deletion flag included
// Bytes 1 to 7 (date and record count) are rewritten together after a write.
inline constexpr int kUpdateBlockOffset = kUpdateYearOffset;
inline constexpr int kUpdateBlockSize = 7;

// Field descriptors, one per field right after the header.
inline constexpr int kDescriptorSize = 32;
inline constexpr int kFieldNameOffset = 0;
inline constexpr int kFieldNameSize = 11;  // NUL padded
inline constexpr int kFieldNameMaxLength = kFieldNameSize - 1;
inline constexpr int kFieldTypeOffset = 11;
inline constexpr int kFieldLengthOffset = 16;
inline constexpr int kFieldDecimalsOffset = 17;

inline constexpr std::uint8_t kHeaderTerminator = 0x0D;
inline constexpr std::uint8_t kEndMark = 0x1A;

// Records.
inline constexpr int kDeletionFlagSize = 1;
inline constexpr char kLiveFlag = ' ';
inline constexpr char kDeletedFlag = '*';

// Field types handled here.
inline constexpr char kCharacter = 'C';
inline constexpr char kNumeric = 'N';
inline constexpr char kDate = 'D';
inline constexpr char kLogical = 'L';

// Limits of dBASE III.
inline constexpr int kMaxFields = 128;
inline constexpr int kMaxCharacterLength = 254;
inline constexpr int kMaxNumericLength = 19;
// Later dBASE versions write numbers up to 20 wide; such files still read.
inline constexpr int kMaxNumericLengthRead = 20;
inline constexpr int kDateLength = 8;  // YYYYMMDD
inline constexpr int kLogicalLength = 1;
inline constexpr int kMaxRecordLength = 4000;

// Logical values as stored.
inline constexpr char kTrue = 'T';
inline constexpr char kFalse = 'F';
inline constexpr char kUnknown = '?';

inline constexpr int headerLength(int fieldCount)
{
    return kHeaderSize + fieldCount * kDescriptorSize + 1;
}

}  // namespace platform::dbf
