/*
 * Throws std::out_of_range when RoomLabel::Field gets an index outside 0..2.
 */
#include "model/Records.h"

#include <stdexcept>

QString& RoomLabel::badField() {
  throw std::out_of_range("RoomLabel field index out of range");
}
