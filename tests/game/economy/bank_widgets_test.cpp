// The rules of the bank's item widgets, on objects built in code: discount texts, pack rows and
// children, badges, the timer and the video widget's two faces.
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/label.hpp"
#include "game/economy/bank_screen/bank_badge_widgets.hpp"
#include "game/economy/bank_screen/bank_item_widgets.hpp"

#include <gtest/gtest.h>

namespace {

using namespace game;

// The texts follow 1 - 1/multiplier. For 3 that is 66.67, shown as 67. For 2.5 it is exactly 60,
// which a tiny calculation error before rounding up must not turn into 61.
TEST(BankWidgets, DiscountIsRoundedUpFromTheMultiplierWorkedOutInDouble) {
    struct Case {
        float mult;
        const char* text;
    };
    for (const Case& c : {Case{2, "-50%"}, Case{3, "-67%"}, Case{2.5f, "-60%"}, Case{4, "-75%"}}) {
        SCOPED_TRACE(c.mult);
        EXPECT_EQ(BankWidgetText::Discount(BankWidgetText::DiscountOf(c.mult)), c.text);
    }
    // No discount gives an empty text and not "-0%".
    EXPECT_EQ(BankWidgetText::Discount(std::nullopt), "");
}

// The world owns what is made here, so references to objects and labels are good only as long as
// the scene lives.
struct WidgetScene {
    engine::World world;
    engine::SceneObject& Object(const std::string& name, engine::SceneObject* parent = nullptr) {
        return world.CreateUIObject(name, parent ? &parent->GetTransform() : nullptr);
    }
    engine::Label& LabelIn(engine::SceneObject& parent) {
        return Object("Text", &parent).AddComponent<engine::Label>();
    }
};

TEST(BankWidgets, PackShowsARowPerTwoRewardsAndIgnoresRewardsBeyondItsChildren) {
    WidgetScene s;
    auto& root = s.Object("Pack");
    auto& pack = root.AddComponent<BankPackItemWidget>();
    // Children are stored in one flat list, row after row: the child in row r and column c has
    // index 2 * r + c, so index 4 is the first of the third row.
    for (int r = 0; r < 3; ++r) {
        auto& row = s.Object("Row", &root);
        pack._rows.push_back(&row);
        for (int c = 0; c < 2; ++c) {
            auto& childObject = s.Object("Child", &row);
            auto& child = childObject.AddComponent<BankPackChildItemWidget>();
            child._txtAmount = &s.LabelIn(childObject);
            pack._items.push_back(&child);
        }
    }
    // Five rewards need three rows, the last one half filled: index 4 is on and index 5 is off.
    pack.SetItemCount(5);
    EXPECT_TRUE(pack._rows[0]->ActiveSelf());
    EXPECT_TRUE(pack._rows[2]->ActiveSelf());
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(pack._items[static_cast<std::size_t>(j)]->Owner().ActiveSelf(), j < 5) << j;
    // The same widget is reused with a smaller count, so rows shown earlier must be switched off
    // again: two rewards fill row 0 alone.
    pack.SetItemCount(2);
    EXPECT_FALSE(pack._rows[1]->ActiveSelf());
    pack.SetAmount(1, "x100");
    // Valid indexes run from 0 to 5. One past the end and a negative one must both return without
    // touching a child.
    pack.SetAmount(6, "ignored");
    pack.SetAmount(-1, "ignored");
    EXPECT_EQ(pack._items[1]->_txtAmount->Text(), "x100");

    auto& fakeObject = s.Object("FakePrice", &root);
    pack._fakePrice = &fakeObject.AddComponent<engine::Label>();
    auto& discount = s.Object("Discount", &root);
    pack._discountGo = &discount;
    pack._discountTxt = &s.LabelIn(discount);
    pack.SetFakePrice("$10.00");
    pack.SetDiscount(BankWidgetText::DiscountOf(2));
    EXPECT_TRUE(fakeObject.ActiveSelf());
    EXPECT_EQ(pack._discountTxt->Text(), "-50%");
    // An empty price or a missing discount hides the whole object, so no empty badge stays behind
    // from the values set before.
    pack.SetFakePrice("");
    pack.SetDiscount(std::nullopt);
    EXPECT_FALSE(fakeObject.ActiveSelf());
    EXPECT_FALSE(discount.ActiveSelf());
}

TEST(BankWidgets, BadgesShowWhenEveryBitOfTheirPresetIsSetAndTheTimerHidesWithoutText) {
    WidgetScene s;
    auto& root = s.Object("Item");
    std::vector<engine::Ref<LabelPresetWidget>> labels;
    for (LabelPresetType preset : {LabelPresetType::BestOffer, LabelPresetType::Cat, LabelPresetType::None}) {
        auto& badge = s.Object("Badge", &root).AddComponent<LabelPresetWidget>();
        badge._presetType = preset;
        badge._badgeGo = &s.Object("Go", &badge.Owner());
        labels.push_back(&badge);
    }
    // The mask has the bits of the first and third badge but not that of Cat. The None badge shows
    // because its bit is in the mask, not because it matches anything.
    SetBadges(labels, LabelPresetType::BestOffer | LabelPresetType::None, nullptr);
    EXPECT_TRUE(labels[0]->_badgeGo->ActiveSelf());
    EXPECT_FALSE(labels[1]->_badgeGo->ActiveSelf());
    EXPECT_TRUE(labels[2]->_badgeGo->ActiveSelf()); // None is a bit of its own

    auto& timer = root.AddComponent<ItemTimerWidget>();
    timer._pTimer = &s.Object("Timer", &root);
    timer._txtTimer = &s.LabelIn(*timer._pTimer);
    timer.SetTimerText(std::string("1h 5m"));
    EXPECT_TRUE(timer._pTimer->ActiveSelf());
    EXPECT_EQ(timer._txtTimer->Text(), "1h 5m");
    // An empty text and a missing one count the same. The second call finds the timer already
    // hidden and must leave it so.
    timer.SetTimerText(std::string());
    EXPECT_FALSE(timer._pTimer->ActiveSelf());
    timer.SetTimerText(std::nullopt);
    EXPECT_FALSE(timer._pTimer->ActiveSelf());
}

TEST(BankWidgets, VideoShowsItsInactiveFaceWhileItCannotBeBought) {
    WidgetScene s;
    auto& root = s.Object("Video");
    auto& video = root.AddComponent<BankVideoBonusWidget>();
    video._pActive = &s.Object("Active", &root);
    video._pInactive = &s.Object("Inactive", &root);
    // Both directions are tested on one widget, because each call has to switch one face on and
    // the other off.
    video.SetCanBuy(false);
    EXPECT_FALSE(video._pActive->ActiveSelf());
    EXPECT_TRUE(video._pInactive->ActiveSelf());
    video.SetCanBuy(true);
    EXPECT_TRUE(video._pActive->ActiveSelf());
    EXPECT_FALSE(video._pInactive->ActiveSelf());
}

} // namespace
