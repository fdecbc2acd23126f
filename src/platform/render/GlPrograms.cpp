#include "platform/render/GlPrograms.h"

#include <stdexcept>
#include <utility>

namespace {

// Positions are in pixels from the top left, multiplied by their depth, which comes third. The tint is the first of
// the varyings: a software driver's fast path for rectangles drawn into a window reads the colour from the first.
constexpr char kVertexShader[] = R"(
attribute highp vec3 position;
attribute highp vec2 texCoord;
attribute lowp vec4 color;
uniform highp vec2 pixelSize;
varying lowp vec4 tint;
varying highp vec2 at;
void main() {
  vec2 place = position.xy * pixelSize * 2.0 - position.z;
  gl_Position = vec4(place.x, -place.y, 0.0, position.z);
  at = texCoord;
  tint = color;
})";

constexpr char kFragmentShader[] = R"(
uniform sampler2D picture;
uniform sampler2D mask;
uniform highp vec4 toMask;
uniform mediump vec4 factors;
uniform mediump vec4 offsets;
varying lowp vec4 tint;
varying highp vec2 at;
void main() {
  mediump vec4 color = tint;
#ifdef TEXTURED
  color *= texture2D(picture, at);
#endif
#ifdef RECOLORED
  if (color.a > 0.0) {
    color = clamp(vec4(color.rgb / color.a, color.a) * factors + offsets, 0.0, 1.0);
    color.rgb *= color.a;
  }
#endif
#ifdef MASKED
  color *= texture2D(mask, gl_FragCoord.xy * toMask.xy + toMask.zw).a;
#endif
  gl_FragColor = color;
})";

std::unique_ptr<QOpenGLShaderProgram> compile(GlPrograms::Features features) {
  QByteArray defines;
  if (features.textured) defines += "#define TEXTURED\n";
  if (features.recolored) defines += "#define RECOLORED\n";
  if (features.masked) defines += "#define MASKED\n";
  auto program = std::make_unique<QOpenGLShaderProgram>();
  // Compiled at the first start only: later ones load the linked program that Qt's disk cache kept, where the driver
  // gives programs out. Compiling the first of them cost a start 8 to 11 ms on the software driver.
  program->addCacheableShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader);
  program->addCacheableShaderFromSourceCode(QOpenGLShader::Fragment, QByteArray(defines + kFragmentShader));
  program->bindAttributeLocation("position", GlPrograms::kPosition);
  program->bindAttributeLocation("texCoord", GlPrograms::kTexCoord);
  program->bindAttributeLocation("color", GlPrograms::kColor);
  if (!program->link()) throw std::runtime_error("the GL driver refuses a shader: " + program->log().toStdString());
  program->bind();
  program->setUniformValue("picture", static_cast<GLint>(GlPrograms::kPictureUnit));
  program->setUniformValue("mask", static_cast<GLint>(GlPrograms::kMaskUnit));
  return program;
}

}  // namespace

QOpenGLShaderProgram& GlPrograms::use(Features features, QSize frame) {
  auto& program = programs_[features.textured + 2 * features.recolored + 4 * features.masked];
  if (!program) program = compile(features);
  if (std::exchange(current_, program.get()) != program.get()) {
    program->bind();
    program->setUniformValue("pixelSize", 1.f / frame.width(), 1.f / frame.height());
  }
  return *program;
}
