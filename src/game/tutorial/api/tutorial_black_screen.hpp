// A dark screen on which one text is typed, held long enough to be read (a second at least, or a
// second for each 30 letters) and then closed by itself. Taps change nothing; the back key does not
// close it.
//
//     co_await ScreenManagerExtensions::ShowAndWaitAsync<TutorialBlackScreen>(screens,
//         std::make_shared<TutorialBlackScreen::Args>("Tutorial/Night"));
#pragma once

#include "ui/screens/ui_mediator_screen.hpp"

#include <memory>
#include <string>

namespace game {

class TutorialBlackScreenMediator;

struct TutorialBlackScreenArgs final : ui::IScreenArgs {
    TutorialBlackScreenArgs() = default;
    explicit TutorialBlackScreenArgs(std::string term)
        : Term(std::move(term)) {}
    /// The localization term of the text.
    std::string Term;
};

class TutorialBlackScreen final
    : public ui::UIMediatorScreen<TutorialBlackScreenMediator, TutorialBlackScreenArgs> {
public:
    using UIMediatorScreen::UIMediatorScreen;
    ui::ScreenStyle Style() const override { return ui::ScreenStyle::None; }

protected:
    runtime::Task<> ShowAsync(std::shared_ptr<Args> args) override;
};

} // namespace game
