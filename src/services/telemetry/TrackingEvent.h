#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace zarvo {

// Writes an event's fields as the members of its "parameters" object.
class TrackingParameters {
 public:
  void operator()(std::string_view name, int value);
  void operator()(std::string_view name, double value);
  void operator()(std::string_view name, std::string_view value);
  template <class E>
  requires std::is_enum_v<E>
  void operator()(std::string_view name, E value) { (*this)(name, static_cast<int>(value)); }

  const std::string& Text() const { return text_; }

 private:
  void Add(std::string_view name, std::string_view json);

  std::string text_;
};

// One event of the telemetry.
class TrackingEvent {
 public:
  // The JSON that the SDK is given.
  std::string ToString() const;
  virtual int GetID() const = 0;

 protected:
  ~TrackingEvent() = default;
  // Names the fields, in the order in which they are sent.
  virtual void Write(TrackingParameters& parameters) const = 0;
};

// One of the records of Events.h, as an event.
template <class Record>
class TrackingEventOf final : public TrackingEvent {
 public:
  explicit TrackingEventOf(Record record) : record_(std::move(record)) {}
  int GetID() const override { return Record::kId; }

 private:
  void Write(TrackingParameters& parameters) const override { Record(record_).VisitMembers(parameters); }

  Record record_;
};

}  // namespace zarvo
