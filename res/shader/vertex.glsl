#version 120
// Pass-through lighting shader for the terrain: colour from the vertex, a
// diffuse term from light 0 at the eye.
varying vec4 color;

void main()
{
    vec3 normal = normalize(gl_NormalMatrix * gl_Normal);
    vec3 eye = vec3(gl_ModelViewMatrix * gl_Vertex);
    vec3 toLight = normalize(gl_LightSource[0].position.xyz - eye);
    float diffuse = max(dot(normal, toLight), 0.0);
    color = vec4(gl_Color.rgb * (0.3 + 0.7 * diffuse), gl_Color.a);
    gl_Position = ftransform();
}
