// Limits how many workers run at once and holds back workers that still wait for other loads. The
// most recently queued eligible workers start first.
#pragma once

#include "framework/resources/base_worker.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace framework {

class WorkersQueue {
public:
    /// `maxRunning` below 1 is `runtime::ArgumentOutOfRangeException`.
    explicit WorkersQueue(int maxRunning);

    void AddToQueue(std::shared_ptr<BaseWorker> worker);
    void LoadingComplete(BaseWorker& worker);
    /// Drops the owner's requests from every worker (workers left without requests complete canceled),
    /// then starts what the freed places allow.
    void CancelAllRequests(const ResourceOwner* owner);
    void CancelAllRequests();
    /// The first waiting worker of that address, else the first running one, else null.
    std::shared_ptr<BaseWorker> GetExistResourceWorker(std::string_view uri) const;

    const std::vector<std::shared_ptr<BaseWorker>>& Waiting() const { return _waiting; }
    const std::vector<std::shared_ptr<BaseWorker>>& Running() const { return _running; }
    /// Starts eligible waiting workers while places are free.
    void TryToStartLoading();

private:
    int _maxRunning;
    bool _blocked = false;
    std::vector<std::shared_ptr<BaseWorker>> _waiting;
    std::vector<std::shared_ptr<BaseWorker>> _running;
};

} // namespace framework
