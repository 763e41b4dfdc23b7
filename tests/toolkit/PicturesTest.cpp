/*
 * Looks up a picture by each expected name and checks its pixel size and that no two pictures are
 * equal.
 */
#include "toolkit/Pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <map>

namespace {

TEST(Pictures, All68AreThereAtTheirSizeAndCanBeToldApart) {
    std::map<QString, QSize> sizes = {{"Unit", {155, 30}}, {"Halveno", {200, 30}}};
    for (int n = 1; n <= 6; ++n) sizes[QString("nSg0%1").arg(n)] = {20, 50};
    for (const QString family : {"n", "c", "sn", "sc"}) {
        for (const QString& cell :
             QString("IN L01 L02 L03 L04 L05 L06 L07 L08 L09 L10 OL OR Dash Bnk").split(' ')) {
            sizes[family + cell] = {32, 50};
        }
    }
    // 2 named pictures, 6 numbered ones and 4 families of 15 cells make 68; a name entered twice
    // would collapse in the map.
    ASSERT_EQ(sizes.size(), 68u);

    QList<QImage> seen;
    for (const auto& [name, size] : sizes) {
        const QImage image = ui::Picture(name).toImage();
        EXPECT_EQ(image.size(), size) << name.toStdString();
        EXPECT_FALSE(seen.contains(image)) << name.toStdString();
        seen << image;
    }
}

}  // namespace
