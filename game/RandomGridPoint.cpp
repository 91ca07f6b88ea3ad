#include "RandomGridPoint.h"

#include "GameGeometry.h"

#include <cstdlib>

GridPoint randomGridPoint() {
    // Two statements, so the column is always drawn first.
    const int column = rand() % geometry::kGridColumns;
    const int row = rand() % geometry::kGridRows;
    return GridPoint{column, row};
}
