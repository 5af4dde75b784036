#pragma once

#include <memory>
#include <string>

#include "platform/assets/Asset.h"
#include "platform/data/Fields.h"

namespace zarvo {

// A parsed JSON file, which may hold comments. As an asset it is shared by all who read it.
class DataFile {
 public:
  static constexpr std::string_view kExtension = ".json";
  static std::shared_ptr<DataFile> Load(AssetFile file);

  const std::string& Name() const { return name_; }
  const Json& Root() const { return *root_; }

  // Fills `record` from the file, with the constants put in.
  template <class T>
  void ReadInto(T& record) const {
    const std::shared_ptr<const Json> root = WithConstants();
    Read(DataNode(*root, name_), record);
  }

 private:
  std::shared_ptr<const Json> WithConstants() const;

  std::string name_;
  std::shared_ptr<const Json> root_;
};

// The base of an asset that is one record in a JSON file: `struct Table : DataAsset<Table>`.
template <class T>
struct DataAsset {
  static constexpr std::string_view kExtension = DataFile::kExtension;

  static std::shared_ptr<T> Load(AssetFile file) {
    auto record = std::make_shared<T>();
    DataFile::Load(std::move(file))->ReadInto(*record);
    return record;
  }
};

}  // namespace zarvo
