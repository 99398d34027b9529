// Representations: the nodes of the host's scene graph. A rep is not reference counted; a group
// owns its children, and Destroy deletes a rep with everything below it. Like the scene graph they
// belong to, reps are made and destroyed on the user-interface thread only.
//
// These are the operations the module calls and the kinds it makes: every rep is made by a
// factory of the host, and how it is stored is the host's.
#pragma once

#include "ORXMath/ORXMath.h"
#include "ORXObjectModeler/ORXBaseUnknown.h"

#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <span>

class ORX_HOST_API ORXRep {
public:
  ORXRep(const ORXRep&) = delete;
  ORXRep& operator=(const ORXRep&) = delete;

  virtual const char* GetKind() const = 0;
  // Deletes this rep and its children.
  void Destroy() { delete this; }

  // Components 0 to 255 (alpha 255 opaque); one out of that range is taken as the nearest end.
  virtual void SetColor(int red, int green, int blue, int alpha) = 0;
  virtual bool HasColor() const = 0;
  // White until a colour is set.
  virtual std::array<int, 4> GetColor() const = 0;
  virtual void SetInheritanceMode(int mode) = 0;
  virtual int GetInheritanceMode() const = 0;
  virtual void SetShow(bool show) = 0;
  virtual bool IsShown() const = 0;
  // The object that picks on this rep answer for (null: the rep's owner).
  virtual void SetControllerId(ORXBaseUnknown* pController) = 0;
  virtual ORXBaseUnknown* GetControllerId() const = 0;

  // Reps alive in the process, so that a test can see one that is never destroyed.
  static long LiveCount();

protected:
  ORXRep();
  virtual ~ORXRep();
};

class ORX_HOST_API ORX3DRep : public ORXRep {
protected:
  ORX3DRep() = default;
  ~ORX3DRep() override = default;
};

class ORX_HOST_API ORX3DBagRep : public ORX3DRep {
public:
  static ORX3DBagRep* CreateRep();
  const char* GetKind() const override { return "ORX3DBagRep"; }
  // Takes ownership of the child (null: nothing).
  virtual void AddChild(ORXRep* pChild) = 0;
  // Takes ownership of the children, appended in their order (null entries: nothing); when their
  // room cannot be had it throws and takes none of them.
  virtual void AddChildren(std::span<ORXRep* const> children) = 0;
  // Takes the child out of the group without destroying it; a rep that is not a child changes
  // nothing.
  virtual void RemoveChild(ORXRep* pChild) = 0;
  // In the order they were added; valid until the group changes.
  virtual std::span<ORXRep* const> GetChildren() const = 0;
  // The group's content changed (value 1: its children).
  virtual void SetToUpdate(int what) = 0;
  virtual int GetUpdateCount() const = 0;

protected:
  ORX3DBagRep() = default;
  ~ORX3DBagRep() override = default;
};

// A group whose content keeps its size on screen: one model unit of its children is drawn as one
// "screen unit" at the anchor's depth, whatever the distance to the eye.
class ORX_HOST_API ORX3DFixedSizeNodeGroupRep : public ORX3DBagRep {
public:
  static ORX3DFixedSizeNodeGroupRep* CreateRep(const ORXMathPointf& anchor);
  // Anchored at its own origin, for content placed by its owner (a visual handle).
  static ORX3DFixedSizeNodeGroupRep* CreateRep() { return CreateRep({0, 0, 0}); }
  const char* GetKind() const override { return "ORX3DFixedSizeNodeGroupRep"; }
  virtual const ORXMathPointf& GetAnchor() const = 0;

protected:
  ORX3DFixedSizeNodeGroupRep() = default;
  ~ORX3DFixedSizeNodeGroupRep() override = default;
};

class ORX_HOST_API ORX3DPointRep : public ORX3DRep {
public:
  static ORX3DPointRep* CreateRep(const ORXMathPointf& point, int symbol);
  const char* GetKind() const override { return "ORX3DPointRep"; }
  virtual void Modify(const ORXMathPointf& point) = 0;
  virtual const ORXMathPointf& GetPoint() const = 0;
  virtual int GetSymbol() const = 0;

protected:
  ORX3DPointRep() = default;
  ~ORX3DPointRep() override = default;
};

class ORX_HOST_API ORX3DLineRep : public ORX3DRep {
public:
  // From the origin to the origin until modified.
  static ORX3DLineRep* CreateRep();
  // From start to end: what a symbol built afresh makes, without a Modify.
  static ORX3DLineRep* CreateRep(const ORXMathPointf& start, const ORXMathPointf& end);
  const char* GetKind() const override { return "ORX3DLineRep"; }
  virtual void Modify(const ORXMathPointf& start, const ORXMathPointf& end) = 0;
  virtual const ORXMathPointf& GetStart() const = 0;
  virtual const ORXMathPointf& GetEnd() const = 0;

protected:
  ORX3DLineRep() = default;
  ~ORX3DLineRep() override = default;
};

// Two words of drawing attributes. First word: line style in the low byte (0x10 solid); line
// thickness in pixels in bits 8 to 11; a second thickness in bits 12 to 15 (the outline of
// markers); 0x04 in the third byte; in the high byte the colour-map entry, 0xFD the colour of the
// enclosing group, 0xFF the colour of the second word. Second word: red, green, blue, alpha from
// the low byte up for colour 0xFF, else opacity in the low byte.
struct ORXGraphicAttributeSet {
  static constexpr int RGBA_COLOR = 0xFF;

  std::uint32_t words[2] = {0, 0};

  // Colour-map entry index (0 to 0xFC), opaque.
  void SetColorIndex(int index) {
    words[0] = (words[0] & 0x00FFFFFFu) | (static_cast<std::uint32_t>(index & 0xFF) << 24);
    words[1] = 0xFFu;
  }
  // A colour of its own, components 0 to 255 (alpha 255 opaque).
  void SetColorRGBA(int red, int green, int blue, int alpha) {
    words[0] = (words[0] & 0x00FFFFFFu) | (static_cast<std::uint32_t>(RGBA_COLOR) << 24);
    words[1] = Byte(red) | (Byte(green) << 8) | (Byte(blue) << 16) | (Byte(alpha) << 24);
  }
  // Line thickness in pixels (0 to 15).
  void SetThickness(int pixels) {
    words[0] = (words[0] & ~0xF00u) | (static_cast<std::uint32_t>(pixels & 0xF) << 8);
  }
  int GetColorIndex() const { return static_cast<int>(words[0] >> 24); }
  int GetThickness() const { return static_cast<int>((words[0] >> 8) & 0xF); }
  // The colour of the second word (RGBA_COLOR), or the entry's opacity.
  std::array<int, 4> GetRGBA() const {
    return {static_cast<int>(words[1] & 0xFF), static_cast<int>((words[1] >> 8) & 0xFF),
            static_cast<int>((words[1] >> 16) & 0xFF), static_cast<int>(words[1] >> 24)};
  }
  int GetOpacity() const { return static_cast<int>(words[1] & 0xFF); }

private:
  static std::uint32_t Byte(int v) {
    return static_cast<std::uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v);
  }
};

// Where a primitive's points are kept: the host's.
struct ORX3DGPPoints;

// A graphic primitive: a set of single-precision points. Made with new by its user and handed to
// a custom rep, which owns it from then on; the host allocates it and its points.
class ORX_HOST_API ORX3DGP {
public:
  virtual ~ORX3DGP();
  static void* operator new(std::size_t size);
  static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
  static void operator delete(void* p, std::size_t size) noexcept;

  int GetPointCount() const;
  std::span<const ORXMathPointf> GetPoints() const;
  virtual bool IsClosed() const { return false; }
  virtual int GetType() const = 0;
  // The marker symbol drawn at each point; 0 for lines.
  virtual int GetMarkerSymbol() const { return 0; }

protected:
  // pCoordinates holds pointCount points, x, y and z one after the other; none when it is null
  // or the count is not positive.
  ORX3DGP(const float* pCoordinates, int pointCount);
  ORX3DGP(const ORX3DGP&) = delete;
  ORX3DGP& operator=(const ORX3DGP&) = delete;

private:
  ORX3DGPPoints* _pPoints = nullptr;
};

// A polyline.
class ORX_HOST_API ORX3DLineGP : public ORX3DGP {
public:
  // type 1 with mode 0: open polyline; type 1 with mode 2: closed loop.
  ORX3DLineGP(const float* pCoordinates, int pointCount, int type, int mode)
      : ORX3DGP(pCoordinates, pointCount), _type(type), _mode(mode) {}
  // The host's: its deleting destructor gives the points and the primitive back in one call.
  ~ORX3DLineGP() override;
  bool IsClosed() const override { return _mode == 2; }
  int GetType() const override { return _type; }

private:
  int _type;
  int _mode;
};

// A marker symbol at each point (5 a cross, 6 a square); the last value says whether it is filled.
class ORX_HOST_API ORX3DMarkerGP : public ORX3DGP {
public:
  ORX3DMarkerGP(const float* pCoordinates, int pointCount, int symbol, int filled)
      : ORX3DGP(pCoordinates, pointCount), _symbol(symbol), _filled(filled) {}
  ~ORX3DMarkerGP() override;
  int GetType() const override { return 0; }
  int GetMarkerSymbol() const override { return _symbol; }
  int IsFilled() const { return _filled; }

private:
  int _symbol;
  int _filled;
};

class ORX_HOST_API ORX3DCustomRep : public ORX3DRep {
public:
  struct Primitive {
    std::unique_ptr<ORX3DGP> gp;
    ORXGraphicAttributeSet attributes;
  };

  static ORX3DCustomRep* CreateRep();
  // A rep of one primitive (taken over; null: none) drawn with those attributes.
  static ORX3DCustomRep* CreateRep(ORX3DGP* pPrimitive, const ORXGraphicAttributeSet& attributes);
  const char* GetKind() const override { return "ORX3DCustomRep"; }
  // Takes ownership of the primitive (null: nothing); it is drawn after those added before.
  virtual void Add(ORX3DGP* pPrimitive, const ORXGraphicAttributeSet& attributes) = 0;
  // In the order they were added; valid until the rep changes.
  virtual std::span<const Primitive> GetPrimitives() const = 0;
  virtual void SetBoundingSphere(const ORXMathPointf& centre, float radius) = 0;
  virtual const ORXMathPointf& GetBoundingCentre() const = 0;
  virtual float GetBoundingRadius() const = 0;

protected:
  ORX3DCustomRep() = default;
  ~ORX3DCustomRep() override = default;
};
