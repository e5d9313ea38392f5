#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/render/gl/DrawCounter.h"
#include "platform/render/gl/GlApi.h"

namespace platform::gl {

/// One corner of an unlit surface.
struct FlatVertex {
  glm::vec3 position{0};
  glm::vec2 uv{0};
  glm::vec4 color{1};
};

/// Unlit triangles gathered for one pass (sprites, trails, particles, interface quads), uploaded together and
/// drawn as pieces, each with its own texture and shape.
class FlatBatch {
 public:
  struct Piece {
    GLuint texture = 0;
    int shape = 0;    // as the flat fragment shader's uShape
    float depth = 0;  // distance from the camera, for drawing back to front
    GLint first = 0;
    GLsizei count = 0;
  };

  FlatBatch();
  ~FlatBatch();
  FlatBatch(const FlatBatch&) = delete;
  FlatBatch& operator=(const FlatBatch&) = delete;

  void Clear();
  /// Starts a piece; the quads and triangles added until the next Begin belong to it. A piece like the last one (the
  /// same texture, shape and depth) goes on with the last one instead: they are drawn together.
  void Begin(GLuint texture, int shape, float depth);
  /// Two triangles over four corners given in order round the quad.
  void AddQuad(const FlatVertex& a, const FlatVertex& b, const FlatVertex& c, const FlatVertex& d);

  const std::vector<Piece>& Pieces() const { return pieces_; }
  /// Puts the pieces in the order they are to be drawn, the farthest first (pieces at one depth keep their order),
  /// and their vertices in that order too, so that neighbours with the same texture and shape become one piece.
  void SortBackToFront();
  /// Sends the vertices to the GPU and binds them for drawing pieces.
  void Upload();
  void Draw(const Piece& piece, DrawCounter& counter) const;

 private:
  std::vector<FlatVertex> vertices_;
  std::vector<Piece> pieces_;
  // Kept from frame to frame for their storage, for sorting.
  std::vector<FlatVertex> sortedVertices_;
  std::vector<Piece> sortedPieces_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
};

}  // namespace platform::gl
