#pragma once

#include <string>
#include <string_view>

#include "platform/base/Strings.h"

namespace zarvo {

// Values of one type by name.
template <class T>
class CInnerContainer {
 public:
  // True when the name had a value already.
  bool SetValue(std::string_view name, T value) {
    return !m_Container.insert_or_assign(std::string(name), std::move(value)).second;
  }

  T GetValue(std::string_view name, T otherwise) const {
    const auto found = m_Container.find(name);
    return found != m_Container.end() ? found->second : otherwise;
  }

  StringMap<T>& GetFullMap() { return m_Container; }

 private:
  StringMap<T> m_Container;
};

// Named settings in memory. Each of the four types has names of its own, and the type of the value or
// the default chooses among them.
class CContentProvider {
 public:
  bool SetValue(std::string_view name, int value) { return m_IntContainer.SetValue(name, value); }
  bool SetValue(std::string_view name, float value) { return m_FloatContainer.SetValue(name, value); }
  bool SetValue(std::string_view name, bool value) { return m_BoolContainer.SetValue(name, value); }
  bool SetValue(std::string_view name, std::string_view value) {
    return m_StringContainer.SetValue(name, std::string(value));
  }

  int GetValue(std::string_view name, int otherwise) const {
    return m_IntContainer.GetValue(name, otherwise);
  }
  float GetValue(std::string_view name, float otherwise) const {
    return m_FloatContainer.GetValue(name, otherwise);
  }
  bool GetValue(std::string_view name, bool otherwise) const {
    return m_BoolContainer.GetValue(name, otherwise);
  }
  std::string GetValue(std::string_view name, std::string_view otherwise) const {
    return m_StringContainer.GetValue(name, std::string(otherwise));
  }

  // Without these a literal text would be taken for a bool.
  bool SetValue(std::string_view name, const char* value) { return SetValue(name, std::string_view(value)); }
  std::string GetValue(std::string_view name, const char* otherwise) const {
    return GetValue(name, std::string_view(otherwise));
  }

  StringMap<int>& GetIntContainerByReference() { return m_IntContainer.GetFullMap(); }
  StringMap<float>& GetFloatContainerByReference() { return m_FloatContainer.GetFullMap(); }
  StringMap<bool>& GetBoolContainerByReference() { return m_BoolContainer.GetFullMap(); }
  StringMap<std::string>& GetStringContainerByReference() { return m_StringContainer.GetFullMap(); }

 private:
  CInnerContainer<int> m_IntContainer;
  CInnerContainer<float> m_FloatContainer;
  CInnerContainer<bool> m_BoolContainer;
  CInnerContainer<std::string> m_StringContainer;
};

}  // namespace zarvo
