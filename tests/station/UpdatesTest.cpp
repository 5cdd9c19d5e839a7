#include "station/fixture/TestStation.h"

#include <QLabel>

#include <gmock/gmock.h>

namespace {

class Updates : public testing::Test, public CTestStation {};

// The delivered Renewo.ini names no address, and the update 410 as installed.
TEST_F(Updates, TheAboutBoxShowsTheInstalledUpdate) {
    std::vector<std::string> texts;
    EXPECT_TRUE(WaitUntil([&] {
        User().OnDialog([&](QDialog& about) {
            for (const QLabel* label : about.findChildren<QLabel*>())
                texts.push_back(label->text().toStdString());
        });
        Trigger(Command::About);
        return std::ranges::count(texts, "Build Number : 410") == 1;
    }));
    EXPECT_THAT(User().TakeMessages(), testing::IsEmpty());
}

} // namespace
