// Who a rewarded video's reward belongs to. Each requester (the level book's lock, every item
// panel) owns a RewardRequester; asking for a video through it queues a request only when a
// video can actually play (one was announced, checkReward(3), since the last was shown), and
// each reward the activity reports (isReward, from checkReward(4)) pays the oldest request still
// waiting. So a reward earned for one requester is never taken by another, and a reward that
// came for nobody unlocks nothing. Rendering thread only (the flags themselves are atomic).
#pragma once

class RewardRequester {
public:
    RewardRequester();
    // A requester that goes away withdraws its requests: their rewards are dropped, not passed on.
    ~RewardRequester();
    RewardRequester(const RewardRequester&) = delete;
    RewardRequester& operator=(const RewardRequester&) = delete;

    // Shows a rewarded video (demoClass::ShowRewardVideo). When one is ready the reward it earns
    // is this requester's; a requester already waiting keeps its place in the queue.
    void ask();
    // A video asked for through this requester has not paid yet.
    bool isWaiting() const;
    // True once for each reward earned for this requester. Poll it per frame while waiting.
    bool collect();

private:
    int id_;
};

// A rewarded video is ready (checkReward(3)); the next request may play it. Safe from any thread.
void announceRewardVideo();
// Forgets every request and reward: a new process's state (between tests).
void resetRewardRequests();
