// The delivered-order popup's logic: shows the delivered level's icon, then a staged reveal in real
// time (a blur flash, the opening effect, the icon bouncing in) after which input passes the delivery
// lock and the close button works. Each show has its own reveal token; hiding or disposal cancels it,
// so a reveal never ends on a hidden popup.
#pragma once

#include "runtime/di/container.hpp"
#include "runtime/tasks/cancellation.hpp"
#include "runtime/tasks/task.hpp"
#include "runtime/tasks/task_scope.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace app {
class IAssetProvider;
}
namespace engine {
class Localization;
}
namespace runtime {
class FrameScheduler;
}

namespace game {

class DeliveredOrderView;
class LockScreenView;
struct UpgradeModel;

class DeliveredOrderMediator final : public runtime::di::IDisposable {
public:
    static constexpr const char* UnlockerId = "DeliveredOrderMediator";
    /// The line that names the upgrade and its level; the plain line when the upgrade has no name.
    static constexpr const char* NamedTerm = "Window/DeliveredOrder/Named";
    static constexpr const char* PlainTerm = "Window/DeliveredOrder/Desc";

    /// `texts` may be null: the upgrade's name is then shown as its term.
    DeliveredOrderMediator(DeliveredOrderView& view, app::IAssetProvider* assets, LockScreenView* lock,
                           runtime::FrameScheduler& frames, const engine::Localization* texts = nullptr);
    ~DeliveredOrderMediator() override;

    runtime::Task<> ShowAsync(const UpgradeModel* model, int levelNumber, std::function<void()> goBack);
    runtime::Task<> HideAsync();
    void Dispose() override;

    bool IsRevealing() const { return _reveal.has_value(); }

private:
    runtime::Task<> AnimateAsync(runtime::CancellationToken token);
    runtime::Task<> LoadIconAsync(std::string key, std::uint64_t show);
    void CancelReveal();

    DeliveredOrderView& _view;
    app::IAssetProvider* _assets;
    LockScreenView* _lock;
    runtime::FrameScheduler& _frames;
    const engine::Localization* _texts;
    std::uint64_t _show = 0;
    /// Ended by the disposal; none afterwards, and later shows start no reveal.
    std::optional<runtime::CancellationTokenSource> _life;
    std::optional<runtime::CancellationTokenSource> _reveal;
    runtime::TaskScope _tasks;
};

} // namespace game
