// The tour's contact sheets: the finished pictures of one screen shape, a row a sub-level and a
// column a level, each labelled with its level, stage and sub-level; and the README's strip.
#pragma once

#include <string>
#include <vector>

namespace tour {

struct Cell {
    std::string picture;  // a PNG file; a missing one leaves its cell blank
    std::string label;
};

// Writes the cells, `columns` a row, each scaled to `cellWidth`, into a PNG at `path`. False
// with the reason in `error` when it cannot.
bool writeSheet(const std::vector<Cell>& cells, int columns, int cellWidth, const std::string& path,
                std::string& error);

}  // namespace tour
