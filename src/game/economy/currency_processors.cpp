/*
 * Carries out payments and grants of currencies and resources, and builds the text shown for them.
 * The balance templates hold the shared logic and ask their subclasses which resource entry and
 * which sprite to use. Payment and grant go through the same table change, with opposite signs.
 * The prices also watch that table, so that a changed balance reaches their listeners.
 */
#include "game/economy/currency_processors.hpp"

#include "engine/text/localization.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/scientific_notation.hpp"
#include "runtime/di/container.hpp"

namespace game {

namespace {

// These overloads let the templates below read an amount the same way from prices, which have an
// accessor, and rewards, which have a public field.
double AmountOf(const SoftCurrencyPrice& p) {
    return p.Amount();
}
double AmountOf(const HardCurrencyPrice& p) {
    return p.Amount();
}
double AmountOf(const GameResourcePrice& p) {
    return p.Amount();
}
double AmountOf(const SoftCurrencyReward& r) {
    return r.Amount;
}
double AmountOf(const HardCurrencyReward& r) {
    return r.Amount;
}
double AmountOf(const GameResourceReward& r) {
    return r.Amount;
}

// Puts the sprite tag directly before the shortened number. Without a tag, or when NonRich is
// asked for, only the number is returned, since plain text would show the tag literally.
std::string Label(double amount, std::string_view sprite, LabelOptions options) {
    std::string text = ScientificNotation::ToShortString(amount);
    if (sprite.empty() || HasFlag(options, LabelOptions::NonRich))
        return text;
    return std::string(sprite) + text;
}

} // namespace

runtime::Task<> FreePriceProcessor::DoProcessAsync(std::shared_ptr<FreePrice>) {
    return runtime::Task<>::CompletedTask();
}

runtime::Task<std::string> FreePriceProcessor::DoGetLabelAsync(std::shared_ptr<FreePrice>, LabelOptions) {
    auto texts = _container.TryResolve<engine::Localization>();
    // Without a localization in the container the term itself, "Finance/FreePrice", becomes the
    // label.
    return runtime::Task<std::string>::FromResult(texts ? texts->Get(FreeTerm) : std::string(FreeTerm));
}

template <typename TPrice>
void BalancePriceProcessor<TPrice>::Initialize() {
    auto& group = _contexts.Game().template AllOf<CGameResources>();
    // The connection is kept in a member because the handler captures this. SourceChanged needs
    // the explicit this, as it comes from a base class that depends on TPrice.
    _tableUpdated =
        group.OnEntityUpdated.Subscribe([this](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&,
                                               const ecs::ComponentPtr&) { this->SourceChanged(); });
    PriceProcessor<TPrice>::Initialize();
}

template <typename TPrice>
bool BalancePriceProcessor<TPrice>::DoIsEnough(const TPrice& price) {
    // An exact balance is enough: 50 held pays a price of 50.
    return CGameResourcesExtensions::Get(_contexts.Game(), ResourceOf(price)) >= AmountOf(price);
}

template <typename TPrice>
runtime::Task<> BalancePriceProcessor<TPrice>::DoProcessAsync(std::shared_ptr<TPrice> price) {
    // The amount is negated, so a price of 30 changes a balance of 100 to 70.
    CGameResourcesExtensions::Change(_contexts.Game(), ResourceOf(*price), -AmountOf(*price));
    return runtime::Task<>::CompletedTask();
}

template <typename TPrice>
runtime::Task<std::string> BalancePriceProcessor<TPrice>::DoGetLabelAsync(std::shared_ptr<TPrice> price,
                                                                          LabelOptions options) {
    return runtime::Task<std::string>::FromResult(Label(AmountOf(*price), SpriteOf(), options));
}

runtime::Task<> EmptyRewardProcessor::DoProcessAsync(std::shared_ptr<EmptyReward>) {
    return runtime::Task<>::CompletedTask();
}

runtime::Task<std::string> EmptyRewardProcessor::DoGetLabelAsync(std::shared_ptr<EmptyReward>, LabelOptions) {
    return runtime::Task<std::string>::FromResult(std::string());
}

template <typename TReward>
runtime::Task<> BalanceRewardProcessor<TReward>::DoProcessAsync(std::shared_ptr<TReward> reward) {
    CGameResourcesExtensions::Change(_contexts.Game(), ResourceOf(*reward), AmountOf(*reward));
    return runtime::Task<>::CompletedTask();
}

template <typename TReward>
runtime::Task<std::string> BalanceRewardProcessor<TReward>::DoGetLabelAsync(std::shared_ptr<TReward> reward,
                                                                            LabelOptions options) {
    return runtime::Task<std::string>::FromResult(Label(AmountOf(*reward), SpriteOf(), options));
}

// The template bodies are visible only in this source file, so every type used by a subclass
// elsewhere must be instantiated here. A new balance price or reward without such a line fails at
// link time.
template class BalancePriceProcessor<SoftCurrencyPrice>;
template class BalancePriceProcessor<HardCurrencyPrice>;
template class BalancePriceProcessor<GameResourcePrice>;
template class BalanceRewardProcessor<SoftCurrencyReward>;
template class BalanceRewardProcessor<HardCurrencyReward>;
template class BalanceRewardProcessor<GameResourceReward>;

} // namespace game
