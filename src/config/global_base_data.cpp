/*
 * Queues notice values first in, first out; taking one removes it, and -1 marks an empty queue, so
 * -1 is no usable value.
 */
#include "config/global_base_data.h"

namespace GlobalBaseData {
namespace {

int TakeOldest(std::deque<int>& queue) {
  if (queue.empty()) return -1;
  const int oldest = queue.front();
  queue.pop_front();
  return oldest;
}

}  // namespace

void AddDicQueueData(int id, int num) { UpLevelDic[id].push_back(num); }

// Checks first, because `[]` on an unknown id would add an empty queue.
int DnqueueData(int id) { return IsHaveData(id) ? TakeOldest(UpLevelDic[id]) : -1; }

bool IsHaveData(int id) { return UpLevelDic.Contains(id) && !UpLevelDic[id].empty(); }

void AddTeamMemberQueueData(int num) { TeamMemberPointList.push_back(num); }

int DnqueueTeamMemberData() { return TakeOldest(TeamMemberPointList); }

bool IsHaveTeamMemberData() { return !TeamMemberPointList.empty(); }

}  // namespace GlobalBaseData
