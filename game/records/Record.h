#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace bakery {

class FieldReader;
class FieldWriter;

// A saved record. It hands its members over by its run-time type, so a floor record handed over
// as its base still saves every member. Its stored forms are the codec's: the compact text here,
// the JSON value in RecordJson.h.
class Record {
 public:
  virtual ~Record() = default;

  virtual std::string_view typeName() const = 0;
  // Members in saved order, base record first (see RecordFields.h).
  virtual void visit(FieldWriter& out) const = 0;
  virtual void visit(FieldReader& in) = 0;
  virtual std::unique_ptr<Record> clone() const = 0;

  // The members as compact JSON text appended to `out`: what dumping toJson's value gives.
  void writeText(std::string& out) const;
  // Reads text the save wrote, as readJson would read its parsed value; false, with some members
  // perhaps read, on text it leaves to readJson (see RecordText.cpp).
  bool readText(std::string_view text, std::size_t& found);

 protected:
  Record() = default;
  Record(const Record&) = default;
  Record& operator=(const Record&) = default;
};

}  // namespace bakery
