/*
 * Gathers coloured, textured quads in one CPU-side vertex list and draws runs of it, the pieces,
 * from a single vertex buffer. A pass goes Clear, then Begin and AddQuad as often as needed,
 * SortBackToFront where depth matters, Upload, and Draw for each piece. Each piece is a first
 * vertex and a count, so whatever reorders the vertices must rewrite the pieces along with them
 * and come before Upload.
 */
#include "platform/render/gl/FlatBatch.h"

#include <algorithm>
#include <cstddef>

#include "platform/render/gl/VertexAttribute.h"

namespace platform::gl {

FlatBatch::FlatBatch() {
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  FloatAttribute<FlatVertex>(0, 3, offsetof(FlatVertex, position));
  FloatAttribute<FlatVertex>(1, 2, offsetof(FlatVertex, uv));
  FloatAttribute<FlatVertex>(2, 4, offsetof(FlatVertex, color));
  glBindVertexArray(0);
}

FlatBatch::~FlatBatch() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &vertexBuffer_);
}

void FlatBatch::Clear() {
  vertices_.clear();
  pieces_.clear();
}

void FlatBatch::Begin(GLuint texture, int shape, float depth) {
  if (!pieces_.empty()) {
    const Piece& last = pieces_.back();
    if (last.texture == texture && last.shape == shape && last.depth == depth) return;
  }
  // The piece starts where the list now ends: after two quads, first is 12.
  pieces_.push_back({texture, shape, depth, static_cast<GLint>(vertices_.size()), 0});
}

void FlatBatch::AddQuad(const FlatVertex& a, const FlatVertex& b, const FlatVertex& c, const FlatVertex& d) {
  vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
  // Counts towards the last piece, so a Begin must come before the first quad after Clear.
  pieces_.back().count += 6;
}

void FlatBatch::SortBackToFront() {
  std::stable_sort(pieces_.begin(), pieces_.end(), [](const Piece& a, const Piece& b) { return a.depth > b.depth; });
  sortedVertices_.clear();
  sortedPieces_.clear();
  for (const Piece& piece : pieces_) {
    // Pieces merge here even when their depths differ, since in sorted order nothing lies between
    // them; the merged piece keeps the farthest depth.
    if (sortedPieces_.empty() || sortedPieces_.back().texture != piece.texture ||
        sortedPieces_.back().shape != piece.shape) {
      sortedPieces_.push_back({piece.texture, piece.shape, piece.depth, static_cast<GLint>(sortedVertices_.size()), 0});
    }
    sortedVertices_.insert(sortedVertices_.end(), vertices_.begin() + piece.first,
                           vertices_.begin() + piece.first + piece.count);
    sortedPieces_.back().count += piece.count;
  }
  // Swapping hands the old lists over as scratch space for the next sort, so their storage is
  // reused.
  std::swap(vertices_, sortedVertices_);
  std::swap(pieces_, sortedPieces_);
}

void FlatBatch::Upload() {
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // A fresh store each frame lets the driver hand out new memory instead of waiting for the last frame's draws.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(FlatVertex)), vertices_.data(),
               GL_STREAM_DRAW);
}

void FlatBatch::Draw(const Piece& piece, DrawCounter& counter) const {
  counter.BindTexture(piece.texture);
  counter.DrawArrays(piece.first, piece.count);
}

}  // namespace platform::gl
