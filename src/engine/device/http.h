#pragma once

#include <string>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

/// Requests over HTTP and HTTPS. They advance a little in each frame and hold no thread, so a silent server delays
/// neither a save nor the quit. Cancelling the token drops the request and ends its task as cancelled.
namespace Http {

struct Reply {
  std::string text;
  /// Why the request failed, by transport or by status; empty when it did not.
  std::string error;

  bool Succeeded() const { return error.empty(); }
};

Task<Reply> Get(std::string url, CancelToken token = {});
Task<Reply> Post(std::string url, std::string contentType, std::string body, CancelToken token = {});

}  // namespace Http
