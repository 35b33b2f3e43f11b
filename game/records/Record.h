#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/storage/JsonValues.h"

namespace bakery {

// A saved record. It writes itself by its run-time type, so a floor record handed over as its base
// still saves every member.
class Record {
 public:
  virtual ~Record() = default;

  virtual std::string_view typeName() const = 0;
  // Members in saved order, base record first.
  virtual void write(plat::Json& out) const = 0;
  // The same members as compact JSON text appended to `out`: what dumping write's value gives.
  virtual void writeText(std::string& out) const = 0;
  // Reads text the save wrote, as read() would read its parsed value; false, with some members
  // perhaps read, on text it leaves to read() (see RecordTextReader).
  virtual bool readText(std::string_view text, std::size_t& found) = 0;
  // Members present in `in` replace the current values; absent ones keep them; unknown ones are
  // ignored. A member of the wrong kind throws plat::JsonValueError naming it. Returns how many of
  // the record's own members `in` had.
  virtual std::size_t read(const plat::Json& in) = 0;
  virtual std::unique_ptr<Record> clone() const = 0;

  plat::Json toJson() const {
    plat::Json j = plat::Json::object();
    write(j);
    return j;
  }

 protected:
  Record() = default;
  Record(const Record&) = default;
  Record& operator=(const Record&) = default;
};

}  // namespace bakery
