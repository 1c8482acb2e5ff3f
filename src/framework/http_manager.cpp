/*
 * Sends GET and POST requests and logs how they end. A post stores its callback, sends the record
 * as JSON, and hands the decoded reply to whichever callback is stored when the reply arrives.
 */
#include "framework/http_manager.h"

#include "engine/device/http.h"
#include "engine/storage/settings.h"

REGISTER_CLASS(HttpManager);

namespace {

// A concrete class to decode into, as `BaseData` is abstract. It adds no fields, so a reply yields
// an id and a name.
struct ReplyData final : BaseData {
  std::string Serlize() const override { return ToJson(*this); }
};

void LogReply(const Http::Reply& reply) {
  reply.Succeeded() ? Log::Info("Received: {}", reply.text) : Log::Info("Error: {}", reply.error);
}

/// A server may answer anything, so a reply that makes no sense is a failed request and no fault.
std::shared_ptr<BaseData> Decode(const Http::Reply& reply) {
  try {
    return reply.Succeeded() ? HttpManager::Deserialization(reply.text) : nullptr;
  } catch (const DataError& error) {
    Log::Info("Error: {}", error.what());
    return nullptr;
  }
}

}  // namespace

Task<> HttpManager::CallGet(std::string address) { LogReply(co_await Http::Get(std::move(address), *this)); }

Task<> HttpManager::CallPost(std::string address, const BaseData& o, ReplyCallback ac) {
  requestMesCallback_ = std::move(ac);
  // The record becomes text before the request starts, so `o` need not outlive this call.
  return Post(std::move(address), Serialize(o));
}

std::shared_ptr<BaseData> HttpManager::Deserialization(std::string_view message) {
  return FromJson<std::shared_ptr<ReplyData>>(message);
}

void HttpManager::OnCreate() { url = Settings::Load().httpAddress; }

Task<> HttpManager::Post(std::string address, std::string body) {
  const Http::Reply reply = co_await Http::Post(std::move(address), "application/json", std::move(body), *this);
  if (reply.Succeeded()) Log::Info("POST successful!");
  LogReply(reply);
  // Called after a failure too: `Decode` then gives null instead of throwing.
  if (requestMesCallback_) requestMesCallback_(Decode(reply));
}
