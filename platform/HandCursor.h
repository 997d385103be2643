#pragma once

#include <QCursor>

// The pointing hand shown over every link and clickable picture: a 32 by 32
// picture whose hot spot is the fingertip at pixel (8, 0).
const QCursor& HandCursor();
