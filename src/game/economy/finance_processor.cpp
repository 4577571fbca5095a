/*
 * Routes payments, grants, labels and affordability questions to the processor registered for the
 * exact runtime type of a price or reward. Processors enter through Resolve or Register, and
 * Initialize then starts the price processors. A payment checks affordability, runs the processor
 * and drops the listeners of that price. A grant runs the reward processor, hands a notice to the
 * location's controller if there is one, and the outer call then has the queue emptied. The
 * listener list at the top serves the processors and reports only changes of the answer.
 */
#include "game/economy/api/price_processor.hpp"
#include "game/economy/api/rewards.hpp"
#include "game/economy/finance_processor_impl.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"

#include <algorithm>

namespace game {

namespace di = runtime::di;

// ---- shared helpers of the processor bases ----------------------------------------------------------

std::string detail::QualifiedName(std::type_index type) {
    // Used to build error texts, so a missing registry or an unknown type gives a placeholder and
    // does not raise a second error.
    if (runtime::TypeRegistry::HasCurrent())
        if (const auto* info = runtime::TypeRegistry::Current().Find(type))
            return std::string(info->FullName());
    return "(unregistered)";
}

std::string detail::ShortName(std::type_index type) {
    if (runtime::TypeRegistry::HasCurrent())
        if (const auto* info = runtime::TypeRegistry::Current().Find(type))
            return std::string(info->Name());
    return "(unregistered)";
}

void detail::ThrowWrongClass(std::type_index actual, std::type_index expected) {
    throw runtime::InvalidCastException("Unable to cast object of type '" + QualifiedName(actual) +
                                        "' to type '" + QualifiedName(expected) + "'.");
}

// Listeners are grouped by the address of the price object, so two equal prices in separate
// objects have separate entries. The currentAnswer argument counts only for the first listener of
// a price; later ones join the entry and leave its last answer alone.
EnoughSubscription detail::PriceListeners::Add(std::shared_ptr<IPrice> price, bool currentAnswer,
                                               EnoughChanged action) {
    // Taken before the price is moved into the entry, because the moved pointer can no longer
    // supply the key.
    const IPrice* key = price.get();
    Entry* entry = _entries.Find(key);
    if (!entry)
        entry = &_entries.Set(key, Entry{std::move(price), currentAnswer, {}});
    const EnoughSubscription token{++_nextToken};
    entry->listeners.push_back(Listener{token, std::move(action)});
    return token;
}

void detail::PriceListeners::Remove(const IPrice* price, EnoughSubscription token) {
    Entry* entry = _entries.Find(price);
    if (!entry)
        return;
    auto& list = entry->listeners;
    auto it = std::find_if(list.begin(), list.end(), [&](const Listener& l) { return l.token == token; });
    if (it != list.end())
        list.erase(it);
    // An entry lives only as long as it has listeners. Erasing it also releases the shared price
    // it holds.
    if (list.empty())
        _entries.Erase(price);
}

// Calls listeners only when the answer flips. For a price of 100 and a last answer of false, a
// balance going from 50 to 80 calls nobody, going to 120 calls each listener with true, and going
// on to 150 calls nobody again.
void detail::PriceListeners::Refresh(const std::function<bool(const IPrice&)>& isEnough) {
    if (_entries.empty())
        return;
    // Listeners may subscribe, unsubscribe or pay: walk snapshots, keep the prices alive, look up again.
    std::vector<std::shared_ptr<IPrice>> prices;
    prices.reserve(_entries.size());
    for (const auto& [key, entry] : _entries)
        prices.push_back(entry.price);
    for (const auto& price : prices) {
        // A listener called for an earlier price may have removed this entry, so it is looked up
        // afresh and not kept from the first walk.
        Entry* entry = _entries.Find(price.get());
        if (!entry)
            continue;
        const bool answer = isEnough(*price);
        if (answer == entry->lastAnswer)
            continue;
        // Stored before the listeners run, so a nested Refresh started by one of them compares
        // with the new answer and does not report the same change again.
        entry->lastAnswer = answer;
        // The copy keeps the loop valid when a listener changes the list or erases the entry. A
        // listener removed during this loop is therefore still called once, and one added during
        // it waits for the next change.
        const std::vector<Listener> listeners = entry->listeners;
        for (const auto& listener : listeners)
            if (listener.action)
                listener.action(answer);
    }
}

// ---- exceptions ---------------------------------------------------------------------------------------

InsufficientlyException::InsufficientlyException(const IPrice& price)
    : OperationCanceledException("Not insufficiently " + detail::ShortName(typeid(price))) {}

// The base class is initialized first and copies the text; only then is the parameter moved into
// the field. Moving it in the base initializer would leave the reason empty.
PurchaseFailureException::PurchaseFailureException(std::string reasonName)
    : OperationCanceledException(reasonName)
    , _reason(std::move(reasonName)) {}

// ---- the finance processor ----------------------------------------------------------------------------

namespace {

/// Sets the purchase flag for the length of a scope, on success and failure alike.
class PurchaseFlag {
public:
    explicit PurchaseFlag(bool& flag)
        : _flag(flag) {
        _flag = true;
    }
    ~PurchaseFlag() { _flag = false; }
    // A copy would lower the flag when destroyed, while the original scope is still running.
    PurchaseFlag(const PurchaseFlag&) = delete;
    PurchaseFlag& operator=(const PurchaseFlag&) = delete;

private:
    // Refers to a field of the finance processor, which must therefore outlive any coroutine that
    // holds this guard.
    bool& _flag;
};

// Registering the same object again does nothing, so resolving the same single instances twice is
// harmless. A different object for a type already taken throws, and the first one stays
// registered.
template <typename Map, typename P>
void RegisterInto(Map& map, std::shared_ptr<P> processor, IFinanceProcessor& finance) {
    const std::type_index type = processor->ItemType();
    if (auto* existing = map.Find(type)) {
        if (existing->get() == processor.get())
            return;
        const P& e = **existing;
        const P& n = *processor;
        throw runtime::ArgumentException("Duplicated processor for type '" + detail::QualifiedName(type) +
                                         "' found: existing=" + detail::QualifiedName(typeid(e)) +
                                         " new=" + detail::QualifiedName(typeid(n)));
    }
    // Attached before the map entry is made, because the shared pointer is moved into the map on
    // the next line.
    processor->AttachFinance(&finance);
    map.Set(type, std::move(processor));
}

// Finds entries by object address and not by ItemType, so a processor that was never registered
// cannot push out the one that holds its type. Keys are collected first because erasing during the
// walk would disturb the iteration.
template <typename Map>
void RemoveFrom(Map& map, const void* processor) {
    std::vector<std::type_index> keys;
    for (const auto& [type, p] : map)
        if (p.get() == processor)
            keys.push_back(type);
    for (const auto& key : keys)
        map.Erase(key);
}

} // namespace

FinanceProcessor::FinanceProcessor(di::WeakRef<IRewardNoticeController> notices)
    : _rewardNoticeController(std::move(notices)) {}

FinanceProcessor::~FinanceProcessor() {
    Dispose();
}

// Adds to the registry without clearing it, so processors from several containers can be present
// together.
void FinanceProcessor::Resolve(di::Container& container) {
    for (auto& processor : container.ResolveAll<IPriceProcessor>())
        Register(std::move(processor));
    for (auto& processor : container.ResolveAll<IRewardProcessor>())
        Register(std::move(processor));
}

void FinanceProcessor::Register(std::shared_ptr<IPriceProcessor> processor) {
    RegisterInto(_price, std::move(processor), *this);
}

void FinanceProcessor::Register(std::shared_ptr<IRewardProcessor> processor) {
    RegisterInto(_reward, std::move(processor), *this);
}

void FinanceProcessor::Unregister(const IPriceProcessor& processor) {
    RemoveFrom(_price, &processor);
}

void FinanceProcessor::Unregister(const IRewardProcessor& processor) {
    RemoveFrom(_reward, &processor);
}

// Walks a copy of the shared pointers, so a processor may register or unregister others while it
// starts, and each one stays alive until its call returns. Reward processors have no such step
// here.
void FinanceProcessor::Initialize() {
    std::vector<std::shared_ptr<IPriceProcessor>> processors;
    for (const auto& [type, p] : _price)
        processors.push_back(p);
    for (auto& p : processors)
        p->Initialize();
}

void FinanceProcessor::Shutdown() {
    std::vector<std::shared_ptr<IPriceProcessor>> processors;
    for (const auto& [type, p] : _price)
        processors.push_back(p);
    for (auto& p : processors)
        p->Shutdown();
}

// Runs from the destructor too, and a second call finds empty maps and does nothing. The registry
// is emptied before the processors are detached, so a lookup made during detaching finds none.
void FinanceProcessor::Dispose() {
    auto prices = std::move(_price);
    auto rewards = std::move(_reward);
    _price.clear();
    _reward.clear();
    for (const auto& [type, p] : prices)
        p->AttachFinance(nullptr);
    for (const auto& [type, p] : rewards)
        p->AttachFinance(nullptr);
}

// Matches the exact dynamic type. A class derived from a registered price type is not found under
// its base.
IPriceProcessor* FinanceProcessor::FindPrice(const IPrice& price) const {
    const auto* found = _price.Find(typeid(price));
    return found ? found->get() : nullptr;
}

IRewardProcessor* FinanceProcessor::FindReward(const IReward& reward) const {
    const auto* found = _reward.Find(typeid(reward));
    return found ? found->get() : nullptr;
}

// A price type without a processor counts as not affordable, so ProcessAsync answers it with
// InsufficientlyException and not with an unknown type error.
bool FinanceProcessor::IsEnough(const IPrice& price) {
    IPriceProcessor* processor = FindPrice(price);
    return processor && processor->IsEnough(price);
}

EnoughSubscription FinanceProcessor::SubscribeEnoughChanged(std::shared_ptr<IPrice> price,
                                                            EnoughChanged action) {
    if (!price)
        throw runtime::ArgumentNullException("price");
    if (!action)
        throw runtime::ArgumentNullException("action");
    IPriceProcessor* processor = FindPrice(*price);
    // For an unknown price type the caller gets a default token and the action is never called.
    if (!processor)
        return {};
    const IPrice& p = *price;
    EnoughChanged first = action; // the processor owns its copy; a listener may unsubscribe itself
    const EnoughSubscription token = processor->SubscribeEnoughChanged(std::move(price), std::move(action));
    // Reports the current answer at once, so a subscriber needs no separate IsEnough call. This
    // happens before the token is returned, so the action cannot rely on having it during the
    // first call.
    first(IsEnough(p));
    return token;
}

void FinanceProcessor::UnsubscribeEnoughChanged(const IPrice* price, EnoughSubscription subscription) {
    if (!price)
        return;
    if (IPriceProcessor* processor = FindPrice(*price))
        processor->UnsubscribeEnoughChanged(price, subscription);
}

runtime::Task<> FinanceProcessor::ProcessAsync(std::shared_ptr<IPrice> price) {
    if (!price)
        throw runtime::ArgumentNullException("price");
    if (!IsEnough(*price))
        throw InsufficientlyException(*price);
    // Held by the registry entry too, but a location processor may leave while the payment runs.
    const IPrice& p = *price;
    // The lookup cannot miss, since IsEnough returned true only because a processor was found for
    // this type. The shared copy keeps that processor alive across the await.
    std::shared_ptr<IPriceProcessor> processor = *_price.Find(typeid(p));
    PurchaseFlag flag(_isPurchaseProcessing);
    co_await processor->ProcessAsync(price);
    // Reached only after a successful payment. If the processor throws, the listeners stay
    // subscribed and the price can be tried again.
    processor->UnsubscribeAllEnoughChanged(price.get());
}

runtime::Task<> FinanceProcessor::ProcessAsync(std::shared_ptr<IReward> reward, RewardViewData data) {
    if (!reward)
        throw runtime::ArgumentNullException("reward");
    {
        // The inner scope lowers the flag before the popups are awaited, so the time a player
        // spends on them does not count as purchase processing.
        PurchaseFlag flag(_isPurchaseProcessing);
        co_await GrantAsync(reward, data);
    }
    if (data.NotifyDisabled())
        co_return;
    // Asked for after the grant, because the location may have changed while it ran. The shared
    // pointer then keeps the controller alive until the queue is done.
    auto controller = _rewardNoticeController.Shared();
    if (!controller) {
        runtime::Log::Warning("[Finance] No reward notice controller; the grant of " + reward->ToString() +
                              " shows no popup");
        co_return;
    }
    co_await controller->DequeueAllAsync();
}

// Packs are split off by exact type before any registry lookup, so PackReward needs no processor
// of its own. The reference is bound first because the pointer is moved into the chosen call.
runtime::Task<> FinanceProcessor::GrantAsync(std::shared_ptr<IReward> reward, RewardViewData data) {
    const IReward& r = *reward;
    if (typeid(r) == typeid(PackReward))
        return GrantPackAsync(std::move(reward), std::move(data));
    if (typeid(r) == typeid(ChestReward))
        return runtime::Task<>::FromException(
            std::make_exception_ptr(runtime::NotSupportedException("Granting a chest is not implemented")));
    return GrantCommonAsync(std::move(reward), std::move(data));
}

runtime::Task<> FinanceProcessor::GrantCommonAsync(std::shared_ptr<IReward> reward, RewardViewData data) {
    const IReward& r = *reward;
    auto* found = _reward.Find(typeid(r));
    if (!found)
        throw runtime::InvalidOperationException("Unknown reward type " + detail::QualifiedName(typeid(r)));
    std::shared_ptr<IRewardProcessor> processor = *found;
    co_await processor->ProcessAsync(reward);
    // The reward is already granted here; the option suppresses only the notice. Without a
    // controller the notice is skipped silently, and the outer ProcessAsync logs the warning.
    if (data.NotifyDisabled())
        co_return;
    auto controller = _rewardNoticeController.Shared();
    if (controller && controller->CanNotify(reward.get()))
        co_await controller->NotifyAsync(RewardNotify(reward, data.Info()));
}

runtime::Task<> FinanceProcessor::GrantPackAsync(std::shared_ptr<IReward> pack, RewardViewData data) {
    // The cast is unchecked and relies on GrantAsync having compared the exact type.
    auto& typed = static_cast<PackReward&>(*pack);
    // A chest takes every other part as its additional rewards, and only the chests are granted.
    std::vector<std::shared_ptr<IReward>> parts;
    std::vector<std::shared_ptr<IReward>> others;
    for (const auto& part : typed.Rewards) {
        if (part && dynamic_cast<ChestReward*>(part.get()))
            parts.push_back(part);
        else
            others.push_back(part);
    }
    // A pack without chests is granted whole and in its own order: for two currency rewards the
    // loop leaves this list empty, and both are then taken from Rewards.
    if (parts.empty())
        parts = typed.Rewards;
    else
        static_cast<ChestReward&>(*parts.front()).AdditionalRewards = others;

    // Each part passes through the public ProcessAsync, which would otherwise announce it and
    // empty the queue. Adding DisableNotify to the caller's options prevents both, also inside
    // nested packs, so a pack of three rewards gives at most one notice, for the pack itself.
    const RewardViewData partData(data.Info(), data.Options() | RewardViewOptions::DisableNotify);
    for (const auto& part : parts)
        co_await ProcessAsync(part, partData);
    if (data.NotifyDisabled())
        co_return;
    auto controller = _rewardNoticeController.Shared();
    if (controller && controller->CanNotify(pack.get()))
        co_await controller->NotifyAsync(RewardNotify(pack, data.Info()));
}

// Null and unknown types come back as failed tasks and not as direct throws, so a caller meets
// every such error at its await.
runtime::Task<std::string> FinanceProcessor::GetLabelAsync(std::shared_ptr<IPrice> price,
                                                           LabelOptions options) {
    if (!price)
        return runtime::Task<std::string>::FromException(
            std::make_exception_ptr(runtime::ArgumentNullException("price")));
    const IPrice& p = *price;
    if (IPriceProcessor* processor = FindPrice(p))
        return processor->GetLabelAsync(std::move(price), options);
    return runtime::Task<std::string>::FromException(std::make_exception_ptr(
        runtime::InvalidOperationException("Unknown price type " + detail::ShortName(typeid(p)))));
}

runtime::Task<std::string> FinanceProcessor::GetLabelAsync(std::shared_ptr<IReward> reward,
                                                           LabelOptions options) {
    if (!reward)
        return runtime::Task<std::string>::FromException(
            std::make_exception_ptr(runtime::ArgumentNullException("reward")));
    const IReward& r = *reward;
    // A pack has no single label, so it gives an empty text without a lookup.
    if (typeid(r) == typeid(PackReward))
        return runtime::Task<std::string>::FromResult(std::string());
    if (IRewardProcessor* processor = FindReward(r))
        return processor->GetLabelAsync(std::move(reward), options);
    return runtime::Task<std::string>::FromException(std::make_exception_ptr(
        runtime::InvalidOperationException("Unknown reward type: " + detail::ShortName(typeid(r)))));
}

// ---- label conveniences -------------------------------------------------------------------------------

namespace {

// Takes its arguments by value so that they live in the coroutine frame after the caller has
// returned. If the label request fails, the await throws and setLabel is not called.
template <typename Item>
runtime::Task<> SetLabelLater(runtime::Task<std::string> label,
                              std::function<void(const std::string&)> setLabel) {
    std::string text = co_await label;
    if (setLabel)
        setLabel(text);
}

// Makes all requests before awaiting the first, then collects them in item order, so label 2
// belongs to item 2 whichever finishes first. One failed request fails the whole list. The finance
// processor is held by reference and must outlive the task.
template <typename Item>
runtime::Task<std::vector<std::string>>
AllLabels(IFinanceProcessor& finance, std::vector<std::shared_ptr<Item>> items, LabelOptions options) {
    std::vector<runtime::Task<std::string>> requests;
    requests.reserve(items.size());
    for (auto& item : items)
        requests.push_back(finance.GetLabelAsync(item, options));
    std::vector<std::string> labels;
    labels.reserve(requests.size());
    for (auto& request : requests)
        labels.push_back(co_await request);
    co_return labels;
}

} // namespace

void FinanceProcessorExtensions::SetLabelAsync(IFinanceProcessor& finance, std::shared_ptr<IPrice> price,
                                               LabelOptions options,
                                               std::function<void(const std::string&)> setLabel) {
    // Clears the old text first, so a reused label does not show another price while the new text
    // is loading; if loading fails, it stays empty.
    setLabel(std::string());
    (void)SetLabelLater<IPrice>(finance.GetLabelAsync(std::move(price), options), // the caller's scope
                                std::move(setLabel));
}

void FinanceProcessorExtensions::SetLabelAsync(IFinanceProcessor& finance, std::shared_ptr<IReward> reward,
                                               LabelOptions options,
                                               std::function<void(const std::string&)> setLabel) {
    setLabel(std::string());
    (void)SetLabelLater<IReward>(finance.GetLabelAsync(std::move(reward), options), // the caller's scope
                                 std::move(setLabel));
}

runtime::Task<std::vector<std::string>> FinanceProcessorExtensions::GetLabelsAsync(
    IFinanceProcessor& finance, std::vector<std::shared_ptr<IPrice>> prices, LabelOptions options) {
    return AllLabels<IPrice>(finance, std::move(prices), options);
}

runtime::Task<std::vector<std::string>> FinanceProcessorExtensions::GetLabelsAsync(
    IFinanceProcessor& finance, std::vector<std::shared_ptr<IReward>> rewards, LabelOptions options) {
    return AllLabels<IReward>(finance, std::move(rewards), options);
}

} // namespace game
