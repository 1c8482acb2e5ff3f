#pragma once

#include "engine/core/callback.h"
#include "engine/tasks/task.h"
#include "framework/component_singletons.h"

/// The base of a record that is posted. A derived one lists its own fields with `FIELDS_AFTER`, and answers `Serlize`
/// with `ToJson(*this)`.
struct BaseData {
  virtual ~BaseData() = default;
  virtual std::string Serlize() const = 0;

  int id = 0;
  std::string name;
  FIELDS(id, name)
};

/// Fetches texts and posts records. Failures are logged, and never retried; a request ends with this component.
class HttpManager : public MonoSingleton<HttpManager> {
 public:
  /// Gets the decoded reply, or null after a failure.
  using ReplyCallback = Callback<std::shared_ptr<BaseData>>;

  /// Logs the reply.
  Task<> CallGet(std::string address);
  /// There is one callback: a post that is still under way answers to that of the latest.
  Task<> CallPost(std::string address, const BaseData& o, ReplyCallback ac);

  static std::string Serialize(const BaseData& o) { return o.Serlize(); }
  /// Throws a `DataError` unless the text is a JSON object.
  static std::shared_ptr<BaseData> Deserialization(std::string_view message);

  /// The default address, from the settings.
  std::string url;

 private:
  void OnCreate() override;
  Task<> Post(std::string address, std::string body);

  ReplyCallback requestMesCallback_;
};
