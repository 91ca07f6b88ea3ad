#pragma once

// A grid point of the throw targets, counted from the top-left point.
struct GridPoint {
    int column;
    int row;
};

// The target of a new throw: two draws of the standard generator, the column
// first.
GridPoint randomGridPoint();
