// The queue of rewarded-video requests and the rewards paid to them.
#include "platform/RewardRequests.h"

#include "core/Globals.h"
#include "platform/demoClass.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>

namespace {
struct Requests {
    int nextId = 1;
    std::deque<int> waiting;  // oldest first; one entry per requester
    std::map<int, int> paid;  // rewards earned and not yet collected, by requester
};

// A rewarded video became ready (checkReward(3)) and none was shown since.
std::atomic<bool>& videoAnnounced() {
    static std::atomic<bool> announced{false};
    return announced;
}

// Never destroyed: requesters with static lifetime may outlive any other static.
Requests& requests() {
    static auto* r = new Requests;
    return *r;
}

// Hands an arrived reward to the oldest waiting request. With no request waiting the flag is
// left as the activity set it.
void settle() {
    Requests& r = requests();
    if (r.waiting.empty() || !isReward.exchange(false)) return;
    ++r.paid[r.waiting.front()];
    r.waiting.pop_front();
}
}  // namespace

RewardRequester::RewardRequester() : id_(requests().nextId++) {}

RewardRequester::~RewardRequester() {
    settle();  // a reward already in belongs to whoever asked first, perhaps this requester
    Requests& r = requests();
    std::erase(r.waiting, id_);
    r.paid.erase(id_);
}

void RewardRequester::ask() {
    Requests& r = requests();
    // Only a video announced since the last one was shown can play (a host with none ready
    // answers with nothing): without one no reward will come, so nothing is queued.
    if (videoAnnounced().exchange(false)) {
        // A reward that arrived while nobody waited was earned for no one.
        if (r.waiting.empty()) isReward = false;
        if (std::find(r.waiting.begin(), r.waiting.end(), id_) == r.waiting.end()) {
            r.waiting.push_back(id_);
        }
    }
    // Queued before the call: a host may report the reward before the call returns.
    demoClass::ShowRewardVideo("rewardAd");
}

bool RewardRequester::isWaiting() const {
    const Requests& r = requests();
    return std::find(r.waiting.begin(), r.waiting.end(), id_) != r.waiting.end();
}

bool RewardRequester::collect() {
    settle();
    auto it = requests().paid.find(id_);
    if (it == requests().paid.end()) return false;
    if (--it->second == 0) requests().paid.erase(it);
    return true;
}

void announceRewardVideo() {
    videoAnnounced().store(true);
}

void resetRewardRequests() {
    videoAnnounced().store(false);
    Requests& r = requests();
    r.waiting.clear();
    r.paid.clear();
}
