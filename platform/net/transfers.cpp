/*
 * Drives transfers on one libcurl multi handle per lane, moving data when a transfer is added and
 * in each `Poll`. Every transfer has an entry with a deadline and a promise. `Poll` reads, copies
 * libcurl's results into the entries, then resolves the promises of those that ended or ran out of
 * time. The entry goes when its task leaves, finished or dropped.
 */
#include "platform/net/transfers.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include <curl/curl.h>

namespace Tessaril::Platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long MaxConnectionsPerHost = 4;
constexpr long Unlimited = 0;

/// How long one frame keeps reading while data keeps coming.
constexpr std::chrono::milliseconds FrameBudget{2};

}  // namespace

class Transfers::Pool {
public:
    explicit Pool(long connectionsPerHost) {
        if (!_multi) throw std::bad_alloc();
        curl_multi_setopt(_multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, connectionsPerHost);
    }

    // Static and given the pool by value, so the coroutine's own frame keeps the pool alive until
    // the transfer is out of it.
    static Task<bool> Run(std::shared_ptr<Pool> pool, CURL* transfer, double timeoutSeconds) {
        const auto remove = [&pool](CURL* left) { pool->Remove(left); };
        // A scope guard rather than an owner: its deleter only takes the transfer out of the pool,
        // also when the task is dropped while waiting.
        const std::unique_ptr<CURL, decltype(remove)> onLeaving(transfer, remove);
        const Task<bool> ended = pool->Add(transfer, timeoutSeconds);
        co_return co_await ended;
    }

    void Poll() {
        if (_running.empty()) return;
        const Clock::time_point start = Clock::now();
        while (Perform() && HasActivity() && Clock::now() - start < FrameBudget) continue;

        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &left)) {
            const auto ended = std::ranges::find(_running, message->easy_handle, &Entry::Transfer);
            if (ended != _running.end()) ended->Succeeded = message->data.result == CURLE_OK;
        }
        // Results are noted before deadlines are judged, so a transfer completed by the reads
        // above succeeds even if its deadline passed long ago.
        ResumeEnded(start);
    }

    bool Idle() const { return _running.empty(); }

private:
    struct Entry {
        CURL* Transfer;
        Clock::time_point Deadline;
        Promise<bool> Ended{};
        // Empty while the transfer runs; an entry that times out still has none, which counts as
        // failure.
        std::optional<bool> Succeeded{};
    };

    Task<bool> Add(CURL* transfer, double timeoutSeconds) {
        const auto timeout = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
        _running.push_back({transfer, Clock::now() + timeout});
        // A refused handle is only marked here; the next `Poll` resolves it like any other ended
        // transfer.
        if (curl_multi_add_handle(_multi.get(), transfer) != CURLM_OK) _running.back().Succeeded = false;
        // Connecting starts now rather than a frame later.
        Perform();
        return _running.back().Ended.GetTask();
    }

    void Remove(CURL* transfer) {
        // libcurl wants a handle out of the multi handle before its owner cleans it up.
        curl_multi_remove_handle(_multi.get(), transfer);
        std::erase_if(_running, [transfer](const Entry& entry) { return entry.Transfer == transfer; });
    }

    bool Perform() {
        int unfinished = 0;
        curl_multi_perform(_multi.get(), &unfinished);
        return unfinished > 0;
    }

    // The zero timeout asks without waiting. It lets `Poll` stop as soon as the sockets run dry
    // instead of spinning through its 2 ms.
    bool HasActivity() {
        int ready = 0;
        curl_multi_wait(_multi.get(), nullptr, 0, 0, &ready);
        return ready > 0;
    }

    // The deadline is ours rather than libcurl's, so that a reply which arrived while the app was paused still counts.
    void ResumeEnded(Clock::time_point now) {
        std::vector<Entry> ended;
        for (const Entry& entry : _running) {
            if (entry.Succeeded.has_value() || now >= entry.Deadline) ended.push_back(entry);
        }
        // From copies: a resumed task may start and cancel transfers.
        for (Entry& entry : ended) entry.Ended.Resolve(entry.Succeeded.value_or(false));
    }

    Handle _multi{curl_multi_init(), [](void* multi) { curl_multi_cleanup(multi); }};
    std::vector<Entry> _running;
};

Transfers::Handle Transfers::Create() {
    // A static local sets libcurl up once, before the first handle. `Run` needs such a handle, so
    // the pools come later still.
    [[maybe_unused]] static const CURLcode Initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    Handle transfer(curl_easy_init(), curl_easy_cleanup);
    if (!transfer) throw std::bad_alloc();
    curl_easy_setopt(transfer.get(), CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a name that does not resolve blocks the frame until the resolver gives up too.
    curl_easy_setopt(transfer.get(), CURLOPT_QUICK_EXIT, 1L);
    return transfer;
}

Task<bool> Transfers::Run(const Handle& transfer, Lane lane, double timeoutSeconds) {
    const bool queued = lane == Lane::Queued;
    // A reference to the member, so that a pool made here is kept for later transfers.
    std::shared_ptr<Pool>& pool = queued ? _queued : _immediate;
    if (!pool) pool = std::make_shared<Pool>(queued ? MaxConnectionsPerHost : Unlimited);
    return Pool::Run(pool, transfer.get(), timeoutSeconds);
}

bool Transfers::Idle() const {
    return (!_queued || _queued->Idle()) && (!_immediate || _immediate->Idle());
}

void Transfers::Poll() {
    if (_queued) _queued->Poll();
    if (_immediate) _immediate->Poll();
}

}  // namespace Tessaril::Platform
