// The material tree in the cellar, which turns time into materials: its picture in the town and its window.
#pragma once

namespace ContinueObject {

// Shows the cellar's buttons, and the tree as its level has grown it.
void WOODOBJ_SET();

// Rewrites the labels of the tree's window.
void MATERIALTREE_LABEL_SET();

// How much of each material a harvest would give now.
int MTPGET();

}  // namespace ContinueObject
