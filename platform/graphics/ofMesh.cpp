/*
 * Draws the mesh's vertices as independent triangles from a client-side vertex array in the
 * current colour, saving and restoring the enable and client-array state it touches.
 */
#include "ofMesh.h"

#include "ofGraphics.h"

#include <GL/glew.h>

void ofMesh::draw() const {
    // Rounds down to whole triangles: 7 vertices give 6; an empty mesh gives 0 and returns before
    // front() is used.
    const auto count = static_cast<GLsizei>(vertices_.size() - vertices_.size() % 3);
    if (count == 0) {
        return;
    }
    const ofColor c = ofGetColor();
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_TEXTURE_2D);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(ofPoint), &vertices_.front().x);
    glColor4ub(c.r, c.g, c.b, c.a);
    glDrawArrays(GL_TRIANGLES, 0, count);
    glPopClientAttrib();
    glPopAttrib();
}
