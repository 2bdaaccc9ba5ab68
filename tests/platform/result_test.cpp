/*
 * Checks that Result holds either a value or an error with its kind, and that a default Status is
 * a success.
 */
#include "platform/result.h"

#include <gtest/gtest.h>

using platform::ErrorKind;
using platform::Result;
using platform::Status;

TEST(Result, CarriesValueOrError)
{
    Result<int> good(7);
    ASSERT_TRUE(good.ok());
    EXPECT_EQ(good.value(), 7);

    Result<int> bad(platform::makeError(ErrorKind::InUse, QStringLiteral("MS3.TIV: file in use")));
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error().kind, ErrorKind::InUse);
    EXPECT_EQ(bad.valueOr(-1), -1);

    Status fine;
    EXPECT_TRUE(fine.ok());
}
