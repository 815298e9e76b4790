#include "platform/dataset/TDecimal.h"

#include <QVariant>
#include <gtest/gtest.h>

TEST(TDecimal, ParsesAndPrintsExactly)
{
    struct Case
    {
        const char *in;
        qint64 unscaled;
        int scale;
        const char *out;
    };
    const Case cases[] = {{"0.1", 1, 1, "0.1"},        {"-1,50", -150, 2, "-1.50"},
                          {"123", 123, 0, "123"},      {" 0.005 ", 5, 3, "0.005"},
                          {"-0.05", -5, 2, "-0.05"},   {"999999999999999999", 999999999999999999LL, 0, "999999999999999999"}};
    for (const Case &c : cases) {
        bool ok = false;
        const TDecimal d = TDecimal::FromString(QString::fromUtf8(c.in), &ok);
        ASSERT_TRUE(ok) << c.in;
        EXPECT_EQ(d.Unscaled(), c.unscaled) << c.in;
        EXPECT_EQ(d.Scale(), c.scale) << c.in;
        EXPECT_EQ(d.ToString(), QString::fromUtf8(c.out)) << c.in;
    }
    for (const char *bad : {"", "abc", "1.2.3", "1e5", "-", "1234567890123456789"}) {
        bool ok = true;
        TDecimal::FromString(QString::fromUtf8(bad), &ok);
        EXPECT_FALSE(ok) << bad;
    }
}

TEST(TDecimal, RescalesRoundingHalfAwayFromZeroAndComparesAcrossScales)
{
    EXPECT_EQ(TDecimal(1005, 3).Rescaled(2).ToString(), "1.01");
    EXPECT_EQ(TDecimal(-1005, 3).Rescaled(2).ToString(), "-1.01");
    EXPECT_EQ(TDecimal(1004, 3).Rescaled(2).ToString(), "1.00");
    EXPECT_EQ(TDecimal(15, 1).Rescaled(3).ToString(), "1.500");
    EXPECT_TRUE(TDecimal(150, 2) == TDecimal(15, 1));
    EXPECT_TRUE(TDecimal(-1, 2) < TDecimal(0, 0));
    bool ok = true;
    TDecimal(900000000000000000LL, 0).Rescaled(2, &ok);
    EXPECT_FALSE(ok);
}

TEST(TDecimal, QVariantConvertsToDoubleAndTextAndSumsExactly)
{
    TDecimal::RegisterMetaType();
    const QVariant v = QVariant::fromValue(TDecimal(1234, 2));
    EXPECT_DOUBLE_EQ(v.toDouble(), 12.34);
    EXPECT_EQ(v.toString(), "12.34");
    // Ten times 0.1 is exactly 1 as decimals, unlike doubles.
    TDecimal sum(0, 1);
    for (int i = 0; i < 10; ++i)
        sum = TDecimal(sum.Unscaled() + 1, 1);
    EXPECT_TRUE(sum == TDecimal(1, 0));
}
