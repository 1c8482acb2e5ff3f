#pragma once

#include <deque>

#include "framework/singleton.h"

/// Level-ups and boss prize draws that arrive while a choice is open wait here, to be offered one after another. Each
/// entry above 0 is one of them; an empty queue yields -1.
class GlobalEventData : public Singleton<GlobalEventData> {
 public:
  void ToLevelQueueAddData(int num) { LevelQueue.push_back(num); }
  int ComeLevelQueueTakeData() { return Take(LevelQueue); }
  void ToTakeCardQueueAddData(int num) { TakeCardQueue.push_back(num); }
  int ComeTakeCardQueueTakeData() { return Take(TakeCardQueue); }

  /// For a battle's teardown: what one battle left unserved is not paid out in the next.
  void ClearQueues() {
    LevelQueue.clear();
    TakeCardQueue.clear();
  }

  std::deque<int> LevelQueue;

 private:
  static int Take(std::deque<int>& queue) {
    if (queue.empty()) return -1;
    const int first = queue.front();
    queue.pop_front();
    return first;
  }

  std::deque<int> TakeCardQueue;
};
