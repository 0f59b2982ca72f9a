// The queue of rewarded-video requests and the rewards paid to them.
#include "platform/RewardRequests.h"

#include "core/Globals.h"
#include "platform/demoClass.h"

#include <algorithm>
#include <deque>
#include <map>

namespace {
struct Requests {
    int nextId = 1;
    std::deque<int> waiting;  // oldest first; one entry per requester
    std::map<int, int> paid;  // rewards earned and not yet collected, by requester
};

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
    const bool videoReady = isRewardAd;
    demoClass::ShowRewardVideo("rewardAd");
    if (!videoReady) return;  // the child was told no video is ready: nothing will be earned
    Requests& r = requests();
    // A reward that arrived while nobody waited was earned for no one.
    if (r.waiting.empty()) isReward = false;
    if (std::find(r.waiting.begin(), r.waiting.end(), id_) == r.waiting.end())
        r.waiting.push_back(id_);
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

void resetRewardRequests() {
    Requests& r = requests();
    r.waiting.clear();
    r.paid.clear();
}
