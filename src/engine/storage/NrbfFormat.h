#pragma once

#include <bit>
#include <cstdint>

/// The codes of the MS-NRBF format, shared by its reader and its writer.
namespace orvandel::nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory");

enum class Tag : uint8_t {
    Header = 0,
    ClassLikeEarlier = 1,
    SystemClass = 4,
    Class = 5,
    String = 6,
    Array = 7,
    BoxedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    FewNulls = 13,
    ManyNulls = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

/// How a member or an array's item is declared.
enum class Slot : uint8_t { Primitive, String, Object, SystemClass, Class, ObjectArray, StringArray, PrimitiveArray };

enum class Primitive : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

enum class ArrayShape : uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

}  // namespace orvandel::nrbf
